s/^TAVRELON  Ver\. .* R$/TAVRELON  Ver. <VERSION> R/
s/^Compiled in .*, x\(64\|86\)\.$/Compiled in <COMPILER>/
