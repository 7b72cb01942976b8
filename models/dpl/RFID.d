! The tags that the printer's RFID encoder writes.

[None]

[UHFAndHF]
EPCGen2=true
EPCGen2.Types=Class1
EPCGen2.Segments=EPC,User
EPCGen2.Segments.Default=EPC
EPCGen2.WriteProtect=true
EPCGen2.Security=true

ISO15693=true
ISO15693.Types=Generic,Tag-It,I-Code
ISO15693.BlockSize=4
ISO15693.Block.Maximum=63
ISO15693.StartBlock=true
ISO15693.WriteProtect=true

~SupportExtendedEPC=true
~LabelRetries.Default=1
