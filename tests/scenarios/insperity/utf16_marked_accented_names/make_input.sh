# The input as a program saves "Unicode big endian" text: the byte-order mark FE FF, then insperity.txt in
# UTF-16 big-endian.
mkdir -p input
{ printf '\376\377'; iconv -f UTF-8 -t UTF-16BE insperity.txt; } > input/insperity.txt
