# Writes the page's one script: the engine (emscripten's glue, the
# WebAssembly inside it) as the function tolvaneEngine, whose source text also
# starts the page's worker, then the page's own script.
#
#   cmake -DENGINE=<glue.js> -DPAGE=<page.js> -DOUTPUT=<tolvane.js> -P AssembleScript.cmake
file(READ "${ENGINE}" engine)
file(READ "${PAGE}" page)
file(WRITE "${OUTPUT}.part"
     "// Tolvane's web page: the engine, then the page. The engine is built from Tolvane's\n"
     "// sources and the libraries whose licences are in licences/ beside this file.\n"
     "function tolvaneEngine() {\n${engine}\nreturn createTolvane;\n}\n\n${page}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
