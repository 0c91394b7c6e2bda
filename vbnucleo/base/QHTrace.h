#pragma once
// The trace log: one time-stamped line per call appended to "QHTrace.log" in
// the replicated-base folder, only while that file exists (creating it is
// how someone switches tracing on). Never created, cut or rotated here.
//
// A trace call that finds tracing off costs no system call: the file's path
// is resolved once, and whether the file exists is looked at no more than
// once a second (a trace switched on shows its first line within a second);
// nothing is formatted while it is off.

#include <string>

// Formats the message printf-style, drops its line feeds and appends it.
// Outside texts are arguments, never the format; callers never pass
// passwords, keys or session tokens (the file is plain text).
void GravaTrace(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// Appends "dd/mm/yyyy - hh:mm:ss - message" and CR LF, in one write, when
// the trace file exists; line feeds of the message are dropped.
void GravaLinhaTrace(const std::string& mensagem);
// The trace file's path; asking for it creates the replicated-base folder,
// and the next trace call looks at the file afresh (whoever asks for the
// name is about to create it or read it).
std::string GetNomeArquivoTrace();

// What the trace asks of the file system: the system's, unless a test
// installed another (to count the calls).
class SistemaArquivosTrace {
public:
    virtual ~SistemaArquivosTrace() = default;
    // The trace file's path, the replicated-base folder resolved through the
    // settings (and created when missing).
    virtual std::string Caminho() = 0;
    // True when the path names any file-system entry.
    virtual bool Existe(const std::string& caminho) = 0;
    // Appends to the file when it exists; false when it does not.
    virtual bool Acrescenta(const std::string& caminho, const std::string& linha) = 0;

    // Borrows the file system; nullptr restores the system's. Either way the
    // path is resolved again and the file looked at afresh.
    static void Define(SistemaArquivosTrace* sistema);
};
