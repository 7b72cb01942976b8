! Groups of resident fonts. The .pfm entries are generated from models/fonts/resident.ini.

! A finer printhead prints these at the same size, with more dots.
[Bitmap]
Font=font0.pfm,font1.pfm,font2.pfm,font3.pfm,font4.pfm,font5.pfm,font6.pfm,font7.pfm,font8.pfm
Bitmap.ScaleToResolution=true
Encoding.Class=Bitmap

[Scalable]
Font=scalable.pfm
Encoding.Class=Scalable
