#pragma once
// The trace log: one time-stamped line per call appended to "QHTrace.log" in
// the replicated-base folder, only while that file exists (creating it is
// how someone switches tracing on). Never created, cut or rotated here.

#include <string>

// Formats the message printf-style, drops its line feeds and appends it.
// Outside texts are arguments, never the format; callers never pass
// passwords, keys or session tokens (the file is plain text).
void GravaTrace(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// Appends "dd/mm/yyyy - hh:mm:ss - message" and CR LF, in one write, when
// the trace file exists; line feeds of the message are dropped.
void GravaLinhaTrace(const std::string& mensagem);
// The trace file's path; asking for it creates the replicated-base folder.
std::string GetNomeArquivoTrace();
