#pragma once
// What the documents need of the program's main frame, without wx: the
// active document and view, the title and status bar after a company change,
// and the hand-back of a worker's finished save notice to the UI thread.
// The frame registers itself while it lives; tests register a fake.

#include <memory>
#include <string>

class CQHZVFCDocument;
struct AvisoFramework;

class CQHZVFCMolduraBase {
public:
    virtual ~CQHZVFCMolduraBase() = default;

    // The main frame of the process; null when there is none.
    static CQHZVFCMolduraBase* Principal();
    static void DefinePrincipal(CQHZVFCMolduraBase* moldura);

    virtual CQHZVFCDocument* DocumentoAtivo() = 0;
    virtual bool TemVisaoAtiva() = 0;
    // Message 0x8003: the company name changed.
    virtual void EmpresaAlterada(const std::string& razaoSocial) = 0;
    // The caption back to the application title (company closed).
    virtual void RestauraTitulo() = 0;
    virtual void SetUsuarioBase(const std::string& usuario, const std::string& empresa) = 0;
    // Message 0x8001 from any thread: the notice reaches FinalizaNotificacao
    // of the active document on the UI thread.
    virtual void PostaNotificacao(std::unique_ptr<AvisoFramework> aviso) = 0;
};
