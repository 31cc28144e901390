# brimlo.js: the machine's WebAssembly in base64, then the loader emscripten wrote for it, which
# finds the bytes in Module.wasmBinary. The browser decodes base64 natively where it can; the
# loop is for older ones.
#   cmake -DWasm=lader.wasm -DLader=lader.js -DZiel=brimlo.js -P Einbetten.cmake
execute_process(COMMAND base64 -w0 ${Wasm} OUTPUT_VARIABLE Daten COMMAND_ERROR_IS_FATAL ANY)
string(STRIP "${Daten}" Daten)
file(READ ${Lader} Text)
file(WRITE ${Ziel}.neu "var Module = typeof Module != 'undefined' ? Module : {};
Module.wasmBinary = (function (s) {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(s);
  const b = atob(s), a = new Uint8Array(b.length);
  for (let i = 0; i < b.length; ++i) a[i] = b.charCodeAt(i);
  return a;
})('${Daten}');
${Text}")
file(RENAME ${Ziel}.neu ${Ziel})
