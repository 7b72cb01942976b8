! The bar codes that the printer draws by itself. Words are case-sensitive here, and a list has
! no blanks after its commas.

[DPL]
! "Required" means that the driver must supply it, because the printer does not.
Code39=true
Code39.Ratio=Variable,2:1,5:2,3:1
Code39.CheckDigit.Required=true
Code39.HR=On,Off
Code39.HR.Placement=Below

Code93=true
Code93.HR=On,Off
Code93.HR.Placement=Below

Code128=true
Code128.Encoding=Auto,Manual,Fixed
Code128.FunctionCodes=1,2,3,4
Code128.HR=On,Off
Code128.HR.Placement=Below

Codabar=true
Codabar.Ratio=Variable,2:1,5:2,3:1
Codabar.StartStop.Required=true
Codabar.StartStop.Uppercase=true
Codabar.HR=On,Off
Codabar.HR.Placement=Below

I-2/5=true
I-2/5.Ratio=Variable,2:1,5:2,3:1
I-2/5.BearerBars.Allowed=false
I-2/5.HR=On,Off
I-2/5.HR.Placement=Below

Industrial25=true
Industrial25.Ratio=Variable,2:1,5:2,3:1
Industrial25.CheckDigit.Required=true
Industrial25.HR=On,Off
Industrial25.HR.Placement=Below

MSI=true
MSI.Ratio=Variable,2:1,5:2,3:1
MSI.HR=On,Off
MSI.HR.Placement=Below

Code11=true
Code11.Ratio=Variable,2:1,5:2,3:1
Code11.HR=On,Off
Code11.HR.Placement=Below

Telepen=true
Telepen.HR=On,Off
Telepen.HR.Placement=Below

UPC-A=true
UPC-A.SplitDigit=Small
UPC-A.HR=On,Off
UPC-A.HR.Placement=Below

UPC-E=true
UPC-E.SplitDigit=Small
UPC-E.HR=On,Off
UPC-E.HR.Placement=Below

EAN-13=true
EAN-13.HR=On,Off
EAN-13.HR.Placement=Below

EAN-8=true
EAN-8.HR=On,Off
EAN-8.HR.Placement=Below

Supplemental2=true
Supplemental2.HR=On,Off
Supplemental2.HR.Placement=Above

Supplemental5=true
Supplemental5.HR=On,Off
Supplemental5.HR.Placement=Above

Postnet=true

FIM=true

USPS4State=true

AustralianPost=true
AustralianPost.HR=On,Off
AustralianPost.HR.Placement=Below

PDF417=true
PDF417.Truncated=true
PDF417.Columns=Auto,Manual

MicroPDF417=true
MicroPDF417.Size=Manual

DataMatrix=true
DataMatrix.ECC=000,050,080,100,140,200
DataMatrix.FormatID=Auto
DataMatrix.Size=Auto,Manual
DataMatrix.FunctionCodes=1

MaxiCode=true
MaxiCode.Mode=2,3,4

QRCode=true
QRCode.Model=1,2
QRCode.Mode=Auto,Manual
QRCode.Mask=Auto,Manual

Aztec=true
Aztec.Type=Auto,Compact,Full,Rune
Aztec.ErrorCorrection=Auto
Aztec.Layers=Auto

! GS1 DataBar, alone and with a two-dimensional component.
RSS=true
RSS.Type=RSS14,Truncated,Stacked,Omnidirectional,Limited,Expanded,ExpandedStacked
RSS.SegmentsPerRow=Manual

Composite=true
Composite.Type=RSS14,Truncated,Stacked,Omnidirectional,Limited,Expanded,ExpandedStacked
Composite.SegmentsPerRow=Manual
