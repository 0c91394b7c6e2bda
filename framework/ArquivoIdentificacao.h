#pragma once
// The start-up's PAF identification file on a worker thread (the generator
// of DefineGeradorIdentificacao, QHZVFCPrograma.h), so that the first window
// does not wait for the digests of the program files: the readers of the
// identification wait for it while it runs (IdentificacaoEmCurso.h).

#include <functional>

class wxWindow;

// Message 480 with the file's name, or 469, shown on the user-interface
// thread with the window it belongs to (null: the top window).
using MensagemIdentificacao = std::function<void(wxWindow* dono)>;
// Starts the thread; posta hands the message over to the user-interface
// thread once the file is written and the readers have been let go.
void IniciaArquivoIdentificacao(std::function<void(MensagemIdentificacao)> posta);
// Waits for that thread to end (at once when none runs).
void AguardaArquivoIdentificacao();
