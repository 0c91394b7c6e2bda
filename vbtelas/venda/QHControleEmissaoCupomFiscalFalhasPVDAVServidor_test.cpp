// Crash injection over a pre-sale import and the pending pre-sales of the
// day's closing with the real PV/DAV server object on the company's data
// folder: the reservations engine A made stay on disk when it is dropped,
// and engine B, after its recovery, must leave the pre-sale either pending
// with no stored coupon or reserved by exactly one coupon (stored, or still
// in progress in the recovery file).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"
#include "vbtelas/venda/PVDAVServidorTeste.h"

namespace {

using C = CQHControleEmissaoCupomFiscal;

enum class Fluxo { ImportacaoPVDAV, PendentesFechamento };

const char* Nome(Fluxo f) {
    return f == Fluxo::ImportacaoPVDAV ? "ImportacaoPVDAV" : "PendentesFechamento";
}

class CQHControleEmissaoCupomFiscalFalhasPVDAVServidor : public FalhasEmissaoTeste<Fluxo> {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(InstalaPVDAVServidorTeste(instala, "EMP01", pasta.Caminho()));
        cooAnterior = CupomAnterior();
        if (HasFailure()) return;
        // A pre-sale of two items, recorded before every cut-off.
        relogio.DefineAgora(DataHora{2026, 12, 1, 9, 0, 0});
        {
            CServidorPVDAV pv;
            pv.SetBaseLocal(false);
            ASSERT_EQ(pv.Inicializa("EMP01", kUsuario, 1), 0);
            CQHDadosPVDAV d;
            d.SetTipoPVDAV(CQHDadosPVDAV::kTipoPV);
            d.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
            d.SetPonteiroFilial(kFilial);
            d.SetPonteiroCondicaoPagto(kCondicao);
            for (int i = 0; i < 2; ++i) {
                CQHDadosPVDAVItem item;
                item.SetPonteiroProdutoServicoChave(kProduto);
                item.SetTipoProdutoServico('P');
                item.SetQuantidade(V(100 + 100 * i));
                item.SetVlrUnitario(V(199));
                d.AdicionaItem(item);
            }
            chave = GravaPVDAVServidor(pv, d);
            ASSERT_NE(chave, 0u);
        }
        relogio.DefineAgora(DataHora{2026, 12, 14, 9, 0, 0});
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        GuardaInicio();
        servidor.SetBaseLocal(false);
    }

    bool Preparo(Fluxo) override {
        motor = NovoMotor();
        if (!motor->CarregarDadosInicializacao()) return false;
        return servidor.Inicializa("EMP01", kUsuario, 1) == 0;
    }
    bool Executa(Fluxo f) override {
        if (f == Fluxo::ImportacaoPVDAV) {
            return motor->EmitirPVDAVDialogo(servidor.GetConexoes(), chave);
        }
        return motor->EmitirDocumentosPendentes(false);
    }
    // With the printer off the closing of a pending pre-sale's coupon asks
    // the operator to try again for as long as it takes.
    bool Aplicavel(Falha falha, Fluxo f) const override {
        return !(falha == Falha::ImpressoraDesligada && f == Fluxo::PendentesFechamento);
    }

    void Verifica(Fluxo f, std::vector<std::string>& problemas) override {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        SobeMotorB(problemas);
        CQHDadosPVDAV documento;
        if (!LePVDAVServidor("EMP01", chave, &documento)) {
            falha("the pre-sale cannot be read from the server");
            return;
        }
        const uint8_t situacao = documento.GetSituacao();
        int doDocumento = 0;
        for (const auto& c : Gravados()) {
            if (c.GetNumeroCOO() == cooAnterior &&
                c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado) {
                falha("the earlier customer's coupon is stored as cancelled");
            }
            if (c.GetChaveCompostaPVDAV() == chave) ++doDocumento;
        }
        const bool emAndamento = ExisteArquivo() && LeArquivo().GetChaveCompostaPVDAV() == chave;
        if ((situacao & CQHDadosPVDAV::kSituacaoCupomFiscal) != 0 && doDocumento != 1 &&
            !emAndamento) {
            falha("the pre-sale is reserved with " + std::to_string(doDocumento) +
                  " stored coupons (situation " + std::to_string(situacao) + ")");
        }
        if ((situacao & CQHDadosPVDAV::kSituacaoPendente) != 0 && doDocumento != 0) {
            falha("the pre-sale is pending and also in a stored coupon");
        }
        if (situacao == 0) falha("the pre-sale has no situation left");
        if (f != Fluxo::ImportacaoPVDAV) return;
        ArmazemECF armazem(pasta.Arquivo("ecf"), kSerie);
        EstadoECF estado;
        if (armazem.Carrega(estado, [](EstadoECF&) {}) != 0) {
            falha("the printer's state cannot be read");
            return;
        }
        const bool aberto = estado.cupom.fase == 1 || estado.cupom.fase == 2;
        if (aberto && !ExisteArquivo())
            falha("a coupon open on the printer without a recovery file");
        if (!aberto && ExisteArquivo()) falha("a recovery file is left with no coupon in progress");
    }

    CQHBaseParaRotinas servidor;
    uint64_t chave = 0;
    uint32_t cooAnterior = 0;
};

TEST_P(CQHControleEmissaoCupomFiscalFalhasPVDAVServidor, CadaPassoComCadaFalha) {
    CadaPassoComCadaFalha(GetParam(), Nome(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhasPVDAVServidor,
                         ::testing::Values(Fluxo::ImportacaoPVDAV, Fluxo::PendentesFechamento),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
