! What the printer draws by itself, and how it places it.

[DPL]
! DPL counts hundredths of an inch, with columns from the left and rows from the bottom.
Transform.System=EN
Transform.MapResolution=100
Transform.Mirror=true

! DPL has neither a white pen nor filled boxes, but it can invert what lies beneath a field.
Line=true
Line.Anchor=Bottom/Left
Line.Thickness.Anchor=Edge
Line.Thickness.Maximum=999
Line.Pen=Black,Inverse

Box=true
Box.Anchor=Bottom/Left
Box.Thickness.Anchor=Outer
Box.Thickness.Maximum=999
Box.Pen=Black,Inverse

! A relative anchor turns with the field.
BarCode.Anchor=Bottom/Left
BarCode.Anchor.Relative=true
BarCode.DrawUnsupported.1D=Lines

Text.Anchor=Baseline/Left
Text.Anchor.Relative=true
Text.Rotation=90
Text.Scaling=Anisotropic
