! Who makes the printers. The prefix goes in front of the names of their fonts.

[Sample]
CompanyName=Sample
ProductName=Sample label printer
Fonts.Prefix=Sample
