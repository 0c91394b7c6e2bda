#pragma once
// Fault points: the steps of a flow that must survive a crash (a whole-file
// rewrite before it starts and between its temporary file and the rename, a
// printer command before it runs and after it is kept, a card exchange, a
// record write of the data files)
// announce themselves here. Without an observer every step simply goes on;
// the crash-injection tests install one that counts the steps, ends the
// process at one of them or makes the step fail.

namespace pontosfalha {

enum class Ponto : int {
    GravaArquivo = 0,       // a whole-file rewrite starts (nome: the target)
    RenomeiaArquivo = 1,    // its temporary file is synced, the rename is next
    RemoveArquivo = 2,      // a file is about to be removed
    ComandoImpressora = 3,  // a printer command is about to run (nome: the command)
    ComandoFeito = 4,       // the printer kept what the command did
    TrocaCartao = 5,        // a card-manager exchange file is about to be written
    Sincronizacao = 6,      // a step of a till's movement upload (nome: the step)
    GravaCupom = 7,         // a step of a coupon store (nome: the step)
    GravaRegistro = 8,      // a record of a data file is about to be written (nome: the file)
};

// False makes the step fail as an I/O error would.
using Observador = bool (*)(Ponto ponto, const char* nome);

// Process-wide; null removes it.
void DefineObservador(Observador observador);
// True when the step may go on.
bool Passo(Ponto ponto, const char* nome);

// Opening a file: the errno the open of caminho fails with, 0 to go on. Tests
// refuse a folder's files as a read-only folder or file system would, which
// a chmod cannot do for root.
using ObservadorAbertura = int (*)(const char* caminho);

// Process-wide; null removes it.
void DefineObservadorAbertura(ObservadorAbertura observador);
// 0, or the errno an observer makes the open fail with.
int ErroAbertura(const char* caminho);

}  // namespace pontosfalha
