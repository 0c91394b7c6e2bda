#pragma once
// Fixture of the pre-sale, DAV and service-order programs' tests on a
// loopback server program with the demo company: users' rights written
// through the server's ERP link, one remote facade that logs in as one
// demo user at a time, and the look-ups and documents those tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "test/support/FachadaRemotaTeste.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbservidor/logica/ServidorDemoTeste.h"

class ServidorDemoPVDAVTeste : public ServidorDemoTeste {
protected:
    static constexpr uint32_t kVendedor = 3;

    // Writes the three demo users' rights as the test defines them, then
    // logs in as the salesperson.
    void SetUp() override {
        ServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        _REG_QH_USUARIO_PERMISSAOPS vendedor{};
        vendedor.PonteiroUsuario = kVendedor;
        _REG_QH_USUARIO_PERMISSAOPS supervisor{};
        supervisor.PonteiroUsuario = kSupervisor;
        _REG_QH_USUARIO_PERMISSAOPS caixa{};
        caixa.PonteiroUsuario = kCaixa;
        DefinePermissoes(vendedor, supervisor, caixa);
        GravaPermissoes({vendedor, supervisor, caixa});
        if (HasFatalFailure()) return;
        Como("VENDEDOR");
    }

    // Sets the rights each user has in the test; unset ones are denied.
    virtual void DefinePermissoes(_REG_QH_USUARIO_PERMISSAOPS& vendedor,
                                  _REG_QH_USUARIO_PERMISSAOPS& supervisor,
                                  _REG_QH_USUARIO_PERMISSAOPS& caixa) = 0;

    // Writes each record for the user its PonteiroUsuario names, as the
    // supervisor; a right not set in a record is taken away.
    void GravaPermissoes(std::initializer_list<_REG_QH_USUARIO_PERMISSAOPS> permissoes) {
        CServidorConexaoVelmo velmo;
        velmo.SetBaseLocal(false);
        ASSERT_GE(velmo.Inicializa(kEmpresa, kSupervisor, 1), 0);
        for (_REG_QH_USUARIO_PERMISSAOPS permissao : permissoes) {
            ASSERT_GE(velmo.GravaPermissaoUsuario(permissao.PonteiroUsuario, &permissao), 0)
                << permissao.PonteiroUsuario;
        }
    }

    // The channel's token is the process's: one user at a time, the last
    // one logged in.
    void Como(const std::string& apelido) {
        static const std::map<std::string, std::string> senhas = {
            {"SUPERVISOR", "SUP123"}, {"CAIXA", "CX456"}, {"VENDEDOR", "VD789"}};
        f_.Finaliza();
        ASSERT_GE(Entra(f_, apelido, senhas.at(apelido), kEmpresa), 0) << apelido;
    }

    // The key of the demo's first product ('P') or service ('S'); 0 if none.
    uint32_t PrimeiroProdutoServico(char tipo) {
        T_Lista<CQHDadosProdutoServico> lista;
        EXPECT_GE(f_.BuscaProdutoServico(_REG_QH_FILTRO_PRODUTO_SERVICOPS{}, &lista, 0), 0);
        for (int i = 0; i < lista.GetQuantidade(); ++i) {
            if (lista.GetRef(i).GetTipoProdutoServico() == tipo)
                return lista.GetRef(i).GetPonteiroProdutoServicoChave();
        }
        return 0;
    }

    // A pending document of the kind for the demo's branch, client and
    // salesperson 1, without items.
    static CQHDadosPVDAV NovoDocumento(uint8_t tipo) {
        CQHDadosPVDAV d;
        d.SetTipoPVDAV(tipo);
        d.SetSituacao(1);
        d.SetPonteiroFilial(1);
        d.SetPonteiroCliente(1);
        d.SetPonteiroVendedor(1);
        return d;
    }

    static CQHDadosPVDAVItem NovoItem(uint32_t produto, char tipo, CY quantidade, CY unitario) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(produto);
        item.SetTipoProdutoServico(tipo);
        item.SetQuantidade(quantidade);
        item.SetVlrUnitario(unitario);
        return item;
    }

    // The keys the server finds for the filter.
    std::vector<uint64_t> Lista(const _REG_QH_FILTRO_PVDAVPS& filtro) {
        _REG_QH_LISTA_CHAVE_COMPOSTAPS chaves{};
        EXPECT_GE(f_.BuscaPonteirosPVDAV(filtro, &chaves), 0);
        std::vector<uint64_t> r(chaves.Lista, chaves.Lista + chaves.Quantidade);
        LiberaLista(&chaves);
        return r;
    }

    CFachadaTeste f_;
};
