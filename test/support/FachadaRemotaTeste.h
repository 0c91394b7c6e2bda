#pragma once
// Facades for the channel's tests: a plain facade, a maker that gives every
// facade in server mode a remote back end, and the login of a facade.

#include <memory>
#include <string>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/remoto/QHAcessoServidor.h"

class CFachadaTeste : public CQHAcesso {
protected:
    long OnInicializa() override { return 0; }
};

struct CInstalaRemoto {
    CInstalaRemoto() {
        CQHAcesso::DefineFabricaBackEnd([](bool local) -> std::unique_ptr<CQHAcessoBase> {
            if (local) return nullptr;
            return std::make_unique<CQHAcessoServidor>();
        });
    }
    ~CInstalaRemoto() { CQHAcesso::DefineFabricaBackEnd(nullptr); }
};

inline CQHDadosInicializa DadosInicializa(const std::string& empresa, uint32_t usuario = 0,
                                          int32_t sessao = 0) {
    CQHDadosInicializa dados;
    dados.SetEmpresa(empresa);
    dados.SetUsuario(usuario);
    dados.SetNumeroSessao(sessao);
    return dados;
}

// Logs in and initialises the facade for the company; the login's status.
inline long Entra(CQHAcesso& fachada, const std::string& apelido, const std::string& senha,
                  const std::string& empresa = "01") {
    fachada.Inicializa(DadosInicializa(""), false);
    CQHDadosUsuario usuario;
    usuario.SetApelido(apelido);
    usuario.SetSenha(senha);
    const long status = fachada.FazLogin(DadosInicializa(empresa), &usuario);
    if (status < 0) return status;
    const long inicializado =
        fachada.Inicializa(DadosInicializa(empresa, usuario.GetPonteiroUsuario()), false);
    return inicializado < 0 ? inicializado : status;
}
