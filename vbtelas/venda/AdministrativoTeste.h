#pragma once
// Fixture of the administrative screens' logic: the panel fixture (engine on
// the software printer, test back end, screens opened through the kit's
// factory) with the messages of the day and cash operations, the user's
// day and cash permissions, and the cash movements as the database would
// hold them once written.

#include <fstream>
#include <utility>
#include <vector>

#include "vbnucleo/registros/QHDadosCupomMovimentoCaixa.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbtelas/venda/PainelVendaTeste.h"

class AdministrativoTeste : public PainelVendaTeste {
protected:
    void SetUp() override {
        PainelVendaTeste::SetUp();
        if (HasFatalFailure()) return;
        std::ofstream f(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app);
        for (int n : {47, 279, 387}) {
            char linha[32];
            std::snprintf(linha, sizeof linha, "%06d Mensagem %d\r\n", n, n);
            f << linha;
        }
        f << "000287 Mensagem 287 [%s]\r\n";
        CQHDadosUsuarioPermissao p;
        p.SetPermissao_EfetuarAberturaDia(1);
        p.SetPermissao_EfetuarFechamentoDia(1);
        p.SetPermissao_EfetuarSuprimento(1);
        p.SetPermissao_EfetuarSangria(1);
        dados.DefineRegistro(kUsuario, p);
    }

    // The cash sold on the day, as the till's totals hold it.
    void DinheiroVendido(int64_t centavos) {
        CQHDadosValorFormaPagamento t;
        t.SetPonteiroFormaPgto(1);
        t.SetValorAcumulado(V(centavos));
        dados.DefineRegistro(1u, t);
    }
    // The movements written so far become readable, as in the database.
    void PublicaMovimentos() {
        uint32_t n = 0;
        dados.RemoveRegistros<CQHDadosCupomMovimentoCaixa>();
        for (const auto& m : dados.Gravados<CQHDadosCupomMovimentoCaixa>())
            dados.DefineRegistro(++n, m);
    }
    std::vector<std::pair<int, int64_t>> Movimentos() {
        std::vector<std::pair<int, int64_t>> r;
        for (const auto& m : dados.Gravados<CQHDadosCupomMovimentoCaixa>())
            r.push_back({m.GetTipo(), m.GetVlrAcumulado().int64});
        return r;
    }
    // The control log no longer shows the day's opening.
    void DiaPorAbrir() {
        CQHDadosControleEmissorECF log = dados.Armazem<CQHDadosControleEmissorECF>().porNumero[1];
        log.SetTipoOperacao(2);
        dados.DefineRegistro(1u, log);
    }
    CY Caixa() {
        CY v{};
        EXPECT_TRUE(motor->GetValorEmCaixaDinheiro(v, 0, 0));
        return v;
    }
};
