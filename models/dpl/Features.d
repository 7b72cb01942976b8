! Media handling, optional commands and the dialect that the printer speaks.

[.default]
Stock.Continuous.FixedLength=true
Stock.Continuous.VariableLength=true
Action.Pause=Continuous,Batch
Action.Dispense=Continuous
! The cut-by command has four digits.
Action.Cut.Interval.Max=9999
~Heat.Max=30
~NoRTCSupport=true

[DPL]
~Command.SlewSpeed=true
~Command.Controlled.Pause=true

[DPLCutterClock]
Action.Cut=Continuous,Batch,Interval
Action.CutPause=Continuous,Batch,Interval
~Command.SlewSpeed=true
~Command.BackupLabel=true
~Command.BackupSpeed=true
~Command.Controlled.Pause=true
~NoRTCSupport=false
~RealTimeClock.Enhanced=true

[PPLA]
~Emulation.ArgoxPPLA=true
~Heat.Max=20

[BPLA]
~Emulation.SNBC_BPLA=true

[Citizen]
~Emulation.Citizen=true
~Command.SlewSpeed=true
