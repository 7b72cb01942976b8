! The encodings of each class of fonts. Select is the symbol set of DPL's "y" command.

[DPL]
! The bitmap fonts have one character set, which is not selected.
Resident.Classes=Bitmap
Resident.Mapping=1252

1252.Classes=Scalable,TrueType
1252.Select=SW1
1250.Classes=Scalable,TrueType
1250.Select=SWE
1251.Classes=Scalable,TrueType
1251.Select=SWR
1253.Classes=Scalable,TrueType
1253.Select=SWG
1254.Classes=Scalable,TrueType
1254.Select=SWT

! Unicode text travels through the driver as UTF-8 and is written as hexadecimal UTF-16.
UTF-16.Classes=TrueType
UTF-16.Mapping=1208
UTF-16.Select=UUC

! The bytes of a downloaded symbol font stand for themselves.
Symbol.Classes=Symbol
Symbol.Mapping=28591
