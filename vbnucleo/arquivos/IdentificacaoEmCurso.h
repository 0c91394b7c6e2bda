#pragma once
// The PAF identification file being written beside a program's first window
// (the start-up's worker thread): its readers and writers wait for it while
// it runs, and only then.

#include <future>

// The start-up names the end of its writing here; an empty future: none.
void DefineIdentificacaoEmCurso(std::shared_future<void> emCurso);
// Returns once no identification is being written (at once when none is).
void AguardaIdentificacaoEmCurso();
