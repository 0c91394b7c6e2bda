// A card sale killed at every step of its closing: before the printer closes
// the coupon, as it closes it, while the receipts print, around the
// confirmation sent to the card manager and the store; two cards (and cash
// and two cards) also from the first card's approval on. A second engine in
// another process recovers over the same printer, card manager, recovery
// file and journalled back end; then the manager's ledger, the printer and
// the stored coupons must agree: a coupon the printer closed is stored as
// paid by card with its approvals confirmed, one it did not close is not
// stored as paid and its approvals are undone or cancelled, the operator
// told of each undo (naming only approvals the manager undid) and each
// cancellation printed.
#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <string>
#include <vector>

#include "simuladores/ecf/ArmazemECF.h"
#include "test/support/InjecaoFalhas.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"
#include "vbtelas/venda/PagamentoCartaoTeste.h"

namespace {

using S = LivroTEF::Situacao;
using Falha = InjecaoFalhas::Falha;
using Passo = InjecaoFalhas::Passo;

// CanceladoAberto: the coupon paid by card is cancelled before its close.
// DoisCartoesDesdeAprovacao and DinheiroEDoisCartoes are killed from the
// first card's approval on, through the second card's, which confirms the
// first.
enum class Fluxo {
    Cartao,
    CartaoEDinheiro,
    DoisCartoes,
    CanceladoAberto,
    DoisCartoesDesdeAprovacao,
    DinheiroEDoisCartoes,
};

const char* Nome(Fluxo f) {
    switch (f) {
        case Fluxo::Cartao:
            return "Cartao";
        case Fluxo::CartaoEDinheiro:
            return "CartaoEDinheiro";
        case Fluxo::DoisCartoes:
            return "DoisCartoes";
        case Fluxo::CanceladoAberto:
            return "CanceladoAberto";
        case Fluxo::DoisCartoesDesdeAprovacao:
            return "DoisCartoesDesdeAprovacao";
        case Fluxo::DinheiroEDoisCartoes:
            return "DinheiroEDoisCartoes";
    }
    return "?";
}

class CQHControleEmissaoCupomFiscalFalhasCartaoFechamento
    : public FalhasEmissaoTeste<Fluxo, PagamentoCartaoTeste> {
protected:
    void SetUp() override {
        PagamentoCartaoTeste::SetUp();
        if (HasFatalFailure()) return;
        cooInicial = EstadoImpressora().coo;
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        RegistraOperador(pasta.Arquivo("operador.txt"));
        GuardaInicio();
    }

    // The items and the card approvals: the coupon waits to be closed.
    bool Preparo(Fluxo f) override {
        // The card manager outlives the till it answers: its own writes
        // are no steps of the flows that approve cards under the kills.
        const bool aprovaSobMorte =
            f == Fluxo::DoisCartoesDesdeAprovacao || f == Fluxo::DinheiroEDoisCartoes;
        InjecaoFalhas::Ignora(aprovaSobMorte ? std::vector<std::string>{resposta + "/.vbtef-"}
                                             : std::vector<std::string>{});
        IniciaCartao();
        CQHDadosCupomItem item = Item();
        if (!M().VenderItem(&item, true)) return false;
        switch (f) {
            case Fluxo::Cartao:
            case Fluxo::CanceladoAberto:
                return Paga(kCartao);
            case Fluxo::CartaoEDinheiro:
                return Paga(kDinheiro, 100) && Paga(kCartao);
            case Fluxo::DoisCartoes:
                return Paga(kCartao, 100) && Paga(kCartao);
            case Fluxo::DoisCartoesDesdeAprovacao:
                return true;
            case Fluxo::DinheiroEDoisCartoes:
                return Paga(kDinheiro, 50);
        }
        return false;
    }
    bool Executa(Fluxo f) override {
        if (f == Fluxo::CanceladoAberto) return M().CancelarCupomFiscal();
        if ((f == Fluxo::DoisCartoesDesdeAprovacao || f == Fluxo::DinheiroEDoisCartoes) &&
            (!Paga(kCartao, 100) || !Paga(kCartao))) {
            return false;
        }
        return M().FinalizarPagamento(false) && M().FinalizaCupomFiscal();
    }

    void Verifica(Fluxo, std::vector<std::string>& problemas) override {
        try {
            ConfereAcordo(problemas);
        } catch (const std::exception& e) {
            problemas.push_back(std::string("engine B threw: ") + e.what());
        }
    }

    // Engine B recovers and the cashier finishes; then the ledger, the
    // printer and the store must agree.
    void ConfereAcordo(std::vector<std::string>& problemas) {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        try {
            RecuperaEFinaliza();
        } catch (const std::exception& e) {
            falha(std::string("the recovery threw: ") + e.what());
            return;
        }
        if (ExisteArquivo()) falha("a recovery file is left");

        // How the printer ended the sale.
        std::vector<DocumentoMFD> documentos;
        const EstadoECF estado = EstadoImpressora(&documentos);
        if (estado.cupom.fase == 1 || estado.cupom.fase == 2) falha("the coupon is left open");
        uint32_t coo = 0;
        bool fechado = false;
        for (const auto& d : documentos) {
            if (d.tipo != "CF" || d.coo <= cooInicial) continue;
            CupomECF cupom;
            cupom.Desserializa(d.cupom);
            coo = d.coo;
            fechado = !cupom.cancelado;
        }
        if (coo == 0) {
            falha("the printer never ended the coupon");
            return;
        }

        // What the base holds of it, and what was charged to cards.
        int vezes = 0;
        int64_t cartaoGravado = 0;
        std::map<std::string, uint8_t> situacao;
        for (const CQHDadosCupom& c : Gravados()) {
            if (c.GetNumeroCOO() != coo) continue;
            ++vezes;
            if (c.GetSituacao() != CQHDadosCupom::kSituacaoEmitido) continue;
            for (int p = 0; p < c.GetQuantidadePagamento(); ++p) {
                const CQHDadosCupomPagamento& pagamento = c.GetRefPagamento(p);
                for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
                    const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
                    if (forma.GetTipoPagamento() == 4) cartaoGravado += forma.GetVlrPago().int64;
                }
            }
            for (const CQHDadosCupomTEF& r : Registros(c)) {
                if (r.GetComando() == CQHDadosCupomTEF::kComandoVenda && !r.GetNSU().empty()) {
                    situacao[r.GetNSU()] = r.GetSituacaoTEF();
                }
            }
        }
        if (vezes != 1) falha("coupon stored " + std::to_string(vezes) + " times");
        int64_t cobrado = 0;
        const LivroTEF livro = Livro();
        for (const auto& l : livro.Lancamentos()) {
            if (l.comando != "CRT") continue;
            if (l.situacao == S::pendente) falha("approval " + l.nsu + " left pending");
            if (l.situacao == S::confirmada) {
                cobrado += l.valorCentavos * 100;
                const auto achado = situacao.find(l.nsu);
                if (achado == situacao.end() ||
                    achado->second != CQHDadosCupomTEF::kSituacaoConfirmada) {
                    falha("approval " + l.nsu + " confirmed, but no stored coupon holds it so");
                }
            } else if (fechado) {
                falha("approval " + l.nsu + " of a coupon the printer closed is " +
                      LivroTEF::NomeSituacao(l.situacao));
            }
        }
        if (cobrado != cartaoGravado) {
            falha("the cards were charged " + std::to_string(cobrado) + ", the coupon stores " +
                  std::to_string(cartaoGravado) + " paid by card");
        }
        // What the operator was told of each card, in either engine: an
        // undo names the approval the manager undid, a cancellation prints
        // its receipt.
        const std::vector<std::string> linhas = LinhasOperador();
        const std::string bobina = Bobina();
        bool avisado = false;
        for (const std::string& linha : linhas) {
            if (linha.find("TEF Cancelada") == std::string::npos) continue;
            avisado = true;
            const size_t n = linha.find("NSU: ");
            if (n == std::string::npos) continue;
            const std::string nsu = linha.substr(n + 5, linha.find('.', n) - n - 5);
            const LivroTEF::Lancamento* l = livro.Busca(nsu);
            if (l != nullptr && l->situacao != S::desfeita) {
                falha("the operator was told approval " + nsu +
                      " was undone, the manager holds it " + LivroTEF::NomeSituacao(l->situacao));
            }
        }
        for (const auto& l : livro.Lancamentos()) {
            if (l.comando != "CRT") continue;
            if (l.situacao == S::desfeita) {
                bool nomeado = false;
                for (const std::string& linha : linhas) {
                    nomeado = nomeado || (linha.find("TEF Cancelada") != std::string::npos &&
                                          linha.find("NSU: " + l.nsu + ".") != std::string::npos);
                }
                if (!nomeado) falha("the operator was not told approval " + l.nsu + " was undone");
            } else if (l.situacao == S::cancelada) {
                bool impresso = false;
                for (const auto& c : livro.Lancamentos()) {
                    impresso = impresso || (c.comando == "CNC" && c.nsuOriginal == l.nsu &&
                                            bobina.find("NSU: " + c.nsu) != std::string::npos);
                }
                if (!impresso) falha("approval " + l.nsu + " cancelled without its receipt");
            }
        }
        if (fechado && avisado) falha("an approval was undone for a coupon the printer closed");
    }

    uint32_t cooInicial = 0;
};

// Killed anywhere in the closing, the card sale is recovered with the ledger
// and the store in agreement; from the printer's close on it used to be
// stored as paid by a card whose approval the recovery had undone. Killed in
// the cancellation of the open coupon after the printer cancelled it and
// before its approval was undone, it used to be stored as cancelled with the
// approval left pending. Killed once the manager had the first of two cards
// confirmed and the file still held it pending, the restart undid it in
// vain, told the operator it was undone and left the customer charged.
TEST_P(CQHControleEmissaoCupomFiscalFalhasCartaoFechamento, CartaoDesfeitoAposOFechamento) {
    const std::vector<Passo> passos = GravaPassos(GetParam(), Nome(GetParam()));
    ASSERT_FALSE(passos.empty());
    bool fechou = false;
    for (size_t k = 0; k <= passos.size(); ++k) {
        const std::string passo =
            k < passos.size()
                ? std::string(InjecaoFalhas::Nome(passos[k].ponto)) + ' ' + passos[k].nome
                : "nenhum";
        if (k < passos.size() && passos[k].ponto == pontosfalha::Ponto::ComandoFeito &&
            (passos[k].nome == "FecharCupom" || passos[k].nome == "CancelarCupom")) {
            fechou = true;
        }
        // Past the last step: the clean run, never killed.
        for (const auto& p : Roda(GetParam(), k < passos.size(), k, Falha::Morte)) {
            ADD_FAILURE() << "killed at step " << k << " (" << passo << "): " << p;
        }
    }
    EXPECT_TRUE(fechou) << "the printer never ended the coupon in the clean run";
}

INSTANTIATE_TEST_SUITE_P(Fluxos, CQHControleEmissaoCupomFiscalFalhasCartaoFechamento,
                         ::testing::Values(Fluxo::Cartao, Fluxo::CartaoEDinheiro,
                                           Fluxo::DoisCartoes, Fluxo::CanceladoAberto,
                                           Fluxo::DoisCartoesDesdeAprovacao,
                                           Fluxo::DinheiroEDoisCartoes),
                         [](const auto& info) { return std::string(Nome(info.param)); });

}  // namespace
