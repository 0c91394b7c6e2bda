#pragma once
// The PAF identification file beside a program's first window. Inicia
// resolves what the file needs on the calling thread (settings, installation
// folder, file list) and starts a worker thread that only reads the listed
// files for their digests. The file is written, signed and stored by the
// first Conclui: the start-up's, once the worker has said it is done, or a
// reader's of the stored identification or of the file, which waits for the
// digests only while they run (vbnucleo/arquivos/IdentificacaoEmCurso.h).
// One run per process at a time.

#include <functional>
#include <string>
#include <vector>

class CIdentificacaoEmParalelo {
public:
    // The worker's part: one digest per path, as
    // CQHGeradorArquivoIdentificacao::CalculaDigests.
    using Digests = std::function<std::vector<std::string>(const std::vector<std::string>&)>;

    // Starts a run, ending a previous one first. `pronto` is called on the
    // worker thread once the digests are done: it may only hand work over
    // to another thread.
    static void Inicia(std::function<void()> pronto, Digests digests = {});
    // Waits for the digests when they still run, then writes the file the
    // first time it is called in a run; answers that writing's result
    // (true: written, signed and stored) with the file's full name, at once
    // on later calls. False when no run was started.
    static bool Conclui(std::string& nome);
    // Waits for the worker thread to end (at once when none runs).
    static void Aguarda();
};
