! The fonts that a printer has.

[DPL]
Fonts=Scalable,Bitmap
Encodings=Encodings:DPL
Encodings.TrueType.Class=TrueType
Encodings.TTSymbolFont.Class=Symbol
DefaultFont.Text.Name=Scalable
DefaultFont.Text.Size=10
