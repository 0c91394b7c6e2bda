#pragma once
// The process-wide state of a module program, kept apart from wx so that the
// documents and their tests reach it without an application object:
// CQHZVFCPrograma (title, current user, the error hook) and
// CQHZVVelmoPrograma (the application information). The wx application
// owns one and makes it current.

#include <functional>
#include <memory>
#include <string>

#include "framework/QHZVFCException.h"
#include "framework/QHZVFCUsuario.h"
#include "framework/QHZVVelmoAppInfo.h"

class CQHZVFCParametros;
class wxWindow;

class CQHZVFCPrograma {
public:
    explicit CQHZVFCPrograma(std::unique_ptr<CQHZVFCUsuario> usuario = nullptr);
    virtual ~CQHZVFCPrograma();
    CQHZVFCPrograma(const CQHZVFCPrograma&) = delete;
    CQHZVFCPrograma& operator=(const CQHZVFCPrograma&) = delete;

    // The program in force; null before one was defined.
    static CQHZVFCPrograma* Atual();
    static void Define(CQHZVFCPrograma* programa);

    CQHZVFCUsuario* GetUsuario() const { return m_usuario.get(); }
    const std::string& GetTitulo() const { return m_titulo; }
    void SetTitulo(const std::string& titulo) { m_titulo = titulo; }

    // Finishes the main frame's active document; false: the caller throws.
    virtual bool TrataErro(const CQHZVFCException& erro);

private:
    std::unique_ptr<CQHZVFCUsuario> m_usuario;
    std::string m_titulo;
};

class CQHZVVelmoPrograma : public CQHZVFCPrograma {
public:
    CQHZVVelmoPrograma();

    static CQHZVVelmoPrograma* AtualVelmo();

    CQHZVVelmoAppInfo* GetAppInfo() const { return m_appInfo.get(); }
    CQHZVVelmoUsuario* GetUsuarioVelmo() const;

    // The fatal report of the record; ends the process (exit code 3).
    bool TrataErro(const CQHZVFCException& erro) override;

private:
    std::unique_ptr<CQHZVVelmoAppInfo> m_appInfo;
};

// Takes company, user and session from the parsed command line. They count
// only together with the launcher's one-time session token; without it
// nothing is stored and the start-up asks through the company dialog.
void LeParametrosLinhaComando(const CQHZVFCParametros& parametros, CQHZVVelmoAppInfo& info);

// The launcher's one-time session token: the file named by the environment
// variable VB_SESSAO_LANCADOR (a regular file readable by its owner only),
// read once and removed. Empty when there is none or it is refused.
std::string LeTokenLancador();
inline constexpr const char* kVariavelTokenLancador = "VB_SESSAO_LANCADOR";

// The PAF identification file of the start-up, beside the first window.
// Its writer belongs to the fiscal files and is registered here
// (RegistraIdentificacaoPAF); with none registered the step is skipped.
// `inicia` runs on the user-interface thread: it resolves what the file
// needs there and starts the digests of the program files on a worker
// thread, which calls `pronto` when they are done. `conclui` waits for them
// when they still run, writes the file once and answers true with its full
// name. `aguarda` waits for the worker thread to end.
struct GeradorIdentificacao {
    std::function<void(std::function<void()> pronto)> inicia;
    std::function<bool(std::string& nomeArquivo)> conclui;
    std::function<void()> aguarda;
};
void DefineGeradorIdentificacao(GeradorIdentificacao gerador);
// Registers the fiscal files' writer (vbnucleo/fiscais/IdentificacaoEmParalelo.h).
void RegistraIdentificacaoPAF();

// What the user-interface thread does once the digests are done: writes the
// file (unless a reader already did) and shows 480 with its name, or 469,
// over `dono` (null: the top window).
using MensagemIdentificacao = std::function<void(wxWindow* dono)>;
// Starts the registered writer; `posta` is called on the worker thread and
// must hand the message over to the user-interface thread (CallAfter).
void IniciaArquivoIdentificacao(std::function<void(MensagemIdentificacao)> posta);
// At the program's end: writes the file if its message has not done so yet
// (waiting for the digests), then waits for the worker thread to end.
void AguardaArquivoIdentificacao();
