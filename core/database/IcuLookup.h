#pragma once

namespace pinvale {

// The database engine, as it first attaches in a process, looks for the ICU libraries by trying one version
// after another: some two hundred library names, each looked up in the loader's cache, which is mapped and
// unmapped for every try. Unmapping memory waits for every processor the process's threads ran on, and on a busy
// machine those waits made most of the time a login takes (seconds, during which the program cannot stop).
//
// The program has ICU loaded already (Qt uses it): this library defines the dlopen the engine calls, and a bare
// ICU library name is looked for in the folder the loaded ICU came from only, one file at a time; every other
// call goes on unchanged to the system's dlopen. Nothing changes where no ICU is loaded. Called before the first
// connection.
void useQuickIcuLookup();

} // namespace pinvale
