# kinnser.txt in UTF-16 little-endian, without the byte-order mark a spreadsheet program would write.
mkdir -p input
iconv -f UTF-8 -t UTF-16LE kinnser.txt > input/kinnser.csv
