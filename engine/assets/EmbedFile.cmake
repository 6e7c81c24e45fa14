# cmake -DINPUT=file -DOUTPUT=file.cpp -DID=asset/id -DSYMBOL=name -P EmbedFile.cmake
# Writes a source that registers the file's bytes as an embedded engine asset.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" n)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," body "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" body "${body}")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.
#include \"engine/assets/EngineAssets.h\"

namespace {
const unsigned char ${SYMBOL}[] = {
${body}};
const bool registered = EngineAssets::add(\"${ID}\", ${SYMBOL}, sizeof ${SYMBOL});
} // namespace
")
