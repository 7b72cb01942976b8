! One section for each driver name that a print queue can have.

[Sample DPL 203]
Manufacturer=Manufacturer:Sample
Model=Model:DPL203

[Sample DPL 300]
Manufacturer=Manufacturer:Sample
Model=Model:DPL300

[Sample DPL 600]
Manufacturer=Manufacturer:Sample
Model=Model:DPL600

[Sample PPLA 203]
Manufacturer=Manufacturer:Sample
Model=Model:PPLA203

[Sample BPLA 203]
Manufacturer=Manufacturer:Sample
Model=Model:BPLA203

[Sample Citizen 203]
Manufacturer=Manufacturer:Sample
Model=Model:Citizen203
