! The mechanism of each printer, and the tables that describe the rest of it.

! What all the samples share: a four-inch printer for labels on a roll.
[.default]
Drawing=Drawing:DPL
Method=Method:DPL
BarCode=BarCode:DPL
Features=Features:DPL
Font=Font:DPL
RFID=RFID:None

Stock.Source=Roll
Stock.Tracking=Left
Stock.Default.X=4 in
Stock.Default.Y=6 in
Stock.Default.LinerWidth=0 in
Stock.Printable.X=4.1 in
Stock.Minimum.X=0.25 in
Stock.Minimum.Y=0.25 in
Stock.Maximum.X=4.5 in
! DPL counts label lengths in four digits of hundredths of an inch.
Stock.Maximum.Y=99.99 in

! A speed is a letter. A is one inch a second and each letter adds half an inch:
! C is 2, G is 4, K is 6, O is 8 and S is 10.
~Speed.Mode.Print.Min=C
~Speed.Mode.Print.Max=K
~Speed.Mode.Slew.Min=C
~Speed.Mode.Slew.Max=K
~Speed.Mode.Backup.Min=C
~Speed.Mode.Backup.Max=G
~Speed.Mode.Backup.Default=E

! The driver sends each image in the shortest of these encodings.
~Graphics.Encoding=PCX,Hex
~ControlCodes=Standard,Alternate
! Kilobytes of printer memory that the driver may fill with formats and graphics.
~Cache.Size.Default=512
~Media.Notch=Edge

[DPL203]
Resolution=203
~Speed.Mode.Print.Max=O
~Speed.Mode.Slew.Max=S
~Graphics.Encoding+=RLE2
~ControlCodes+=Alternate2

! The fully equipped printer: cutter, RFID encoder and clock.
[DPL300]
Resolution=300
Features=Features:DPLCutterClock
RFID=RFID:UHFAndHF
~Speed.Mode.Print.Max=O
~Speed.Mode.Slew.Max=S
~Graphics.Encoding+=RLE2,RLEX
~ControlCodes+=Alternate2,Alternate3,Alternate4,Alternate5
~Cache.Size.Default=2048
~Option.Cutter=true
~Option.RibbonSaver=true
~Memory.Module=D,G
~Memory.Module.D=RAM
~Memory.Module.D.Default=RAM
~Memory.Module.D.Size=1M,2M,4M
~Memory.Module.D.Size.Default=2M
~Memory.Module.G=Flash
~Memory.Module.G.Default=Flash
~Memory.Module.G.Size=4M,8M
~Memory.Module.G.Size.Default=4M

[DPL600]
Resolution=600
~Speed.Mode.Print.Max=G
~Graphics.Encoding+=RLE2,RLEX
~ControlCodes+=Alternate2
~Cache.Size.Default=2048
! Printers of this class draw bars up to 61 dots wide.
~Emulation.Datamax.Class=I

[PPLA203]
Resolution=203
Features=Features:PPLA
~UsesPrintMethod=true
~UsesFormStopPositionCommand=true

! BPLA counts its whole speeds from B.
[BPLA203]
Resolution=203
Features=Features:BPLA
~UsesPrintMethod=true
~ControlCodes=Standard
~Speed.Mode.Print.Min=D
~Speed.Mode.Print.Max=L
~Speed.Mode.Slew.Min=D
~Speed.Mode.Slew.Max=L

[Citizen203]
Resolution=203
Features=Features:Citizen
~UsesPrintMethod=true
