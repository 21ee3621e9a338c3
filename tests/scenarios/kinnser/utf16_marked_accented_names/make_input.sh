# The input as a spreadsheet program saves "Unicode text": the byte-order mark FF FE, then kinnser.txt in
# UTF-16 little-endian.
mkdir -p input
{ printf '\377\376'; iconv -f UTF-8 -t UTF-16LE kinnser.txt; } > input/kinnser.csv
