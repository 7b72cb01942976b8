! The ways in which the printer can print a run of labels.

[DPL]
! A quantity has four digits.
Copies.Limit=9999
CancelBatch=true

StaticFields=true
StaticGraphics=true
VariableData=true
Cache.Format=true
Cache.Graphic=true

Serialization=true
Serialization.Type=Numeric,Alphanumeric,Hexadecimal
Serialization.Copies=true
Serialization.PreserveLength=true
Serialization.Count.Limit=9999
Serialization.Step.Limit=99

TemplateExport=true
TemplateExport.Copies=true
TemplateExport.Encoding.Static=Binary8,Text8
TemplateExport.Encoding.Variable=Text8
