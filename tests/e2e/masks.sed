s/^TAVRELON  Ver\. .* R$/TAVRELON  Ver. <VERSION> R/
s/^Compiled in .*, x\(64\|86\)\.$/Compiled in <COMPILER>/
# Listing time stamps (English and Japanese) on the "Src. File: " line.
s/^\(Src\. File: .*    \)[A-Z][a-z][a-z] [A-Z][a-z][a-z] [ 0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] -\?[0-9]\+$/\1<STAMP>/
s/^\(Src\. File: .*    \)作成日時：-\?[0-9]\+年[0-9]\+月[0-9]\+日  [0-9]\+時[0-9]\+分[0-9]\+秒$/\1<STAMP>/
# Run times: English after "in " (or alone at the start of a line after a
# stop at the memory limit), Japanese before "（実行時間）".
s/^\(in \)\?-\?[0-9][0-9.]* \(sec\.\|msec\.\|micro sec\.\) /\1<TIME> /
s/^\(in \)\?1 micro sec or less\. /\1<TIME> /
s/^-\?[0-9][0-9.]* \(秒\|ミリ秒\|マイクロ秒\|micro sec\)（実行時間）/<TIME>（実行時間）/
s/^1 マイクロ秒以下（実行時間）/<TIME>（実行時間）/
