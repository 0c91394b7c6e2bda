// The cancellation of the last coupon issued, paid by card, killed at every
// step: the recovery file's writes, the printer's commands, the control
// record and the coupon store's records. A second engine in another process
// recovers; then the printer, the stored coupon, the control log, the card
// manager's ledger and what the operator saw must agree with the
// uninterrupted cancellation: the card sale is kept and the operator is told
// so (746) whenever the printer cancelled the coupon, and nothing changed
// when it did not.
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"
#include "vbtelas/venda/PagamentoCartaoTeste.h"

namespace {

using S = LivroTEF::Situacao;
using Falha = InjecaoFalhas::Falha;
using Passo = InjecaoFalhas::Passo;

enum class Fluxo { Cartao, DinheiroECartao };

const char* Nome(Fluxo f) { return f == Fluxo::Cartao ? "Cartao" : "DinheiroECartao"; }

constexpr int32_t kCartoesMantidos = 746;

// The test back end as the till's base answers the cancellation of the last
// coupon: a stored coupon has its position, and the control log's look-up
// by COO (which tells the coupon's own vouchers from other documents) comes
// from the records written.
class AcessoComLogCOO : public CQHAcessoVendaTeste {
public:
    AcessoComLogCOO(std::shared_ptr<CDadosAcessoTeste> dados,
                    std::shared_ptr<CDiarioAcessoVenda> diario)
        : CQHAcessoVendaTeste(dados, std::move(diario)), dados_(std::move(dados)) {}

    int BuscaLogCOO(const _REG_QH_FILTRO_LOG_COOPS& filtro,
                    T_Lista<CQHDadosControleEmissorECF>* lista, CQHDadosErro*) override {
        for (const auto& c : dados_->Gravados<CQHDadosControleEmissorECF>()) {
            if ((filtro.NumeroCOOInicial != 0 && c.GetNumeroCOO() < filtro.NumeroCOOInicial) ||
                (filtro.NumeroCOOFinal != 0 && c.GetNumeroCOO() > filtro.NumeroCOOFinal) ||
                (filtro.TipoOperacao != 0 && c.GetTipoOperacao() != filtro.TipoOperacao)) {
                continue;
            }
            lista->Adiciona(c);
        }
        return 0;
    }
    int GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) override {
        if (cupom != nullptr && cupom->GetPosicao() == 0) {
            cupom->SetPosicao(static_cast<uint32_t>(dados_->Gravados<CQHDadosCupom>().size() + 1));
        }
        return CQHAcessoVendaTeste::GravaCupomFiscal(cupom, erro);
    }

private:
    std::shared_ptr<CDadosAcessoTeste> dados_;
};

class CQHControleEmissaoCupomFiscalFalhasCartaoCancelamento
    : public FalhasEmissaoTeste<Fluxo, PagamentoCartaoTeste> {
protected:
    void SetUp() override {
        PagamentoCartaoTeste::SetUp();
        if (HasFatalFailure()) return;
        auto dadosTeste = instala.PtrDados();
        auto diario = instala.PtrDiario();
        CQHAcesso::DefineFabricaBackEnd(
            [dadosTeste, diario](bool local) -> std::unique_ptr<CQHAcessoBase> {
                dadosTeste->ultimoLocal = local;
                return std::make_unique<AcessoComLogCOO>(dadosTeste, *diario);
            });
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        InjecaoFalhas::ContaGravacoes(true);
        RegistraOperador(pasta.Arquivo("operador.txt"));
        GuardaInicio();
    }
    void TearDown() override {
        InjecaoFalhas::ContaGravacoes(false);
        FalhasEmissaoTeste::TearDown();
    }

    // The card coupon closed and stored: the last coupon issued.
    bool Preparo(Fluxo f) override {
        IniciaCartao();
        CQHDadosCupomItem item = Item();
        if (!M().VenderItem(&item, true)) return false;
        if (f == Fluxo::DinheiroECartao && !Paga(kDinheiro, 100)) return false;
        if (!Paga(kCartao) || !M().FinalizarPagamento(false) || !M().FinalizaCupomFiscal()) {
            return false;
        }
        std::ofstream(pasta.Arquivo("coo.txt")) << Gravados().back().GetNumeroCOO();
        return true;
    }
    bool Executa(Fluxo) override { return M().CancelarCupomFiscal(); }

    void Verifica(Fluxo, std::vector<std::string>& problemas) override {
        try {
            ConfereAcordo(problemas);
        } catch (const std::exception& e) {
            problemas.push_back(std::string("engine B threw: ") + e.what());
        }
    }

    void ConfereAcordo(std::vector<std::string>& problemas) {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        uint32_t coo = 0;
        std::ifstream(pasta.Arquivo("coo.txt")) >> coo;
        if (coo == 0) {
            falha("the card coupon was not stored before its cancellation");
            return;
        }
        try {
            RecuperaEFinaliza();
        } catch (const std::exception& e) {
            falha(std::string("the recovery threw: ") + e.what());
            return;
        }
        if (ExisteArquivo()) falha("a recovery file is left");

        // Whether the printer cancelled the coupon.
        std::vector<DocumentoMFD> documentos;
        EstadoImpressora(&documentos);
        int cancelamentos = 0;
        uint32_t cooCancelamento = 0;
        for (const auto& d : documentos) {
            if (d.tipo == "CA" && d.coo > coo) {
                ++cancelamentos;
                cooCancelamento = d.coo;
            }
        }
        if (cancelamentos > 1) falha("the printer cancelled the coupon twice");
        const bool cancelado = cancelamentos == 1;

        // The stored coupon: once, cancelled exactly when the printer says.
        int vezes = 0;
        for (const CQHDadosCupom& c : Gravados()) {
            if (c.GetNumeroCOO() != coo) continue;
            ++vezes;
            const bool gravadoCancelado = c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado;
            if (gravadoCancelado != cancelado) {
                falha(std::string("the printer ") + (cancelado ? "cancelled" : "kept") +
                      " the coupon, the base stores it " +
                      (gravadoCancelado ? "cancelled" : "issued"));
            }
        }
        if (vezes != 1) falha("coupon stored " + std::to_string(vezes) + " times");

        // The control log: the cancellation's record once, at its COO.
        int registros7 = 0;
        for (const auto& c : dados.Gravados<CQHDadosControleEmissorECF>()) {
            if (c.GetTipoOperacao() != 7) continue;
            ++registros7;
            if (c.GetNumeroCOO() != cooCancelamento) {
                falha("a cancellation record at COO " + std::to_string(c.GetNumeroCOO()));
            }
        }
        if (registros7 != (cancelado ? 1 : 0)) {
            falha(std::to_string(registros7) + " cancellation records in the control log");
        }

        // The card sale is kept either way; never a cancellation of it.
        const LivroTEF livro = Livro();
        for (const auto& l : livro.Lancamentos()) {
            if (l.comando == "CNC") falha("the card sale was cancelled by the till on its own");
            if (l.comando == "CRT" && l.situacao != S::confirmada) {
                falha("approval " + l.nsu + " is " + LivroTEF::NomeSituacao(l.situacao));
            }
        }
        int avisos = 0;
        for (const std::string& linha : LinhasOperador()) {
            avisos += linha == "caixa:" + std::to_string(kCartoesMantidos);
            if (linha.find("TEF Cancelada") != std::string::npos) {
                falha("the operator was told of an undone card: " + linha);
            }
        }
        if (cancelado && avisos == 0) falha("the card sale was kept without telling the operator");
        if (!cancelado && avisos != 0) falha("746 shown for a coupon the printer did not cancel");
    }
};

// Killed between the printer's cancellation and its control record, the
// restart stored the coupon cancelled without telling the operator that its
// card sale stands; killed once the file said cancelled on the printer, the
// restart cancelled the card sale by itself and said nothing.
TEST_P(CQHControleEmissaoCupomFiscalFalhasCartaoCancelamento, CartoesMantidosEAvisados) {
    const std::vector<Passo> passos = GravaPassos(GetParam(), Nome(GetParam()));
    ASSERT_FALSE(passos.empty());
    for (size_t k = 0; k <= passos.size(); ++k) {
        const std::string passo =
            k < passos.size()
                ? std::string(InjecaoFalhas::Nome(passos[k].ponto)) + ' ' + passos[k].nome
                : "nenhum";
        // Past the last step: the clean run, never killed.
        for (const auto& p : Roda(GetParam(), k < passos.size(), k, Falha::Morte)) {
            ADD_FAILURE() << "killed at step " << k << " (" << passo << "): " << p;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhasCartaoCancelamento,
                         ::testing::Values(Fluxo::Cartao, Fluxo::DinheiroECartao),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
