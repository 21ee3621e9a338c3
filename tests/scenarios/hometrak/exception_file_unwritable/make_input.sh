# A folder where the exception file would go (tests/README.md).
mkdir -p input/E02_Exception.txt
