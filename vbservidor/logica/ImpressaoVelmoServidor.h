#pragma once
// CImpressaoVelmoServidor: the server program's print binding for the
// document servers, over its own ERP binding (one session per print).

#include <string>

#include "vbnucleo/integracao/ConexaoVelmo.h"
#include "vbnucleo/servidor/ImpressaoVelmo.h"

class CImpressaoVelmoServidor : public IImpressaoVelmo {
public:
    bool Inicializa(const CQHDadosInicializa& dados, CQHDadosErro* erro) override {
        return m_conexao.Inicializa(erro, dados);
    }
    bool ImprimeDAV(const void* pedido, std::string* resposta, CQHDadosErro* erro) override {
        return m_conexao.ImprimeDAV(erro, pedido, resposta);
    }
    bool ImprimeMapaResumo(const void* pedido, std::string* resposta,
                           CQHDadosErro* erro) override {
        return m_conexao.ImprimeMapaResumo(erro, pedido, resposta);
    }

    // Makes the document servers of this process print through it.
    static void Registra() {
        DefineFabricaImpressaoVelmo([] { return std::make_unique<CImpressaoVelmoServidor>(); });
    }

private:
    CConexaoVelmo m_conexao;
};
