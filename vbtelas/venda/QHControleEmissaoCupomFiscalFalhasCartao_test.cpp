// Card flows interrupted at every request to the card manager: the till
// killed there, the manager gone from there (every wait stopped by the
// operator, the till switched off at its first complaint) or the printer
// switched off from there. A second engine starts on the same folders with
// manager and printer back, recovers, finishes what the recovery offers, and
// the manager's ledger must agree with the stored coupons.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "vbtelas/venda/PagamentoCartaoTeste.h"

namespace {

using Op = CQHControleEmissaoCupomFiscal;
using S = LivroTEF::Situacao;

// Each value is one scenario run by Executa. A new one also needs a case there and in Nome, and a
// row in kPassos: Casos builds the fault runs from that table, so a flow without a row is never
// interrupted.
enum class Fluxo {
    Cartao,
    CartaoEDinheiro,
    DoisCartoesRelatorio,
    DoisCartoesDesistencia,
    ConsultaCheque,
    Administrativa,
    CancelamentoCupom,
    Promissoria,
};
// What happens at the chosen request. Morto ends the run on the spot by exception; the other two
// only change the surroundings, and the flow runs on until something reports trouble.
enum class Falha { Morto, GerenciadorFora, ImpressoraDesligada };

// Requests to the manager in a run without faults.
const std::map<Fluxo, int> kPassos = {
    {Fluxo::Cartao, 2},
    {Fluxo::CartaoEDinheiro, 2},
    {Fluxo::DoisCartoesRelatorio, 4},
    {Fluxo::DoisCartoesDesistencia, 6},
    {Fluxo::ConsultaCheque, 2},
    {Fluxo::Administrativa, 2},
    {Fluxo::CancelamentoCupom, 2},
    {Fluxo::Promissoria, 2},
};

// The text becomes part of the test name in NomeCaso, so it must stay unique per flow and use only
// letters, digits and underscores, as GoogleTest requires.
const char* Nome(Fluxo f) {
    switch (f) {
        case Fluxo::Cartao:
            return "Cartao";
        case Fluxo::CartaoEDinheiro:
            return "CartaoEDinheiro";
        case Fluxo::DoisCartoesRelatorio:
            return "DoisCartoesRelatorio";
        case Fluxo::DoisCartoesDesistencia:
            return "DoisCartoesDesistencia";
        case Fluxo::ConsultaCheque:
            return "ConsultaCheque";
        case Fluxo::Administrativa:
            return "Administrativa";
        case Fluxo::CancelamentoCupom:
            return "CancelamentoCupom";
        case Fluxo::Promissoria:
            return "Promissoria";
    }
    return "";
}

// A presenter whose boxes end the run once the till is meant to be off.
class ApresentadorQueDesliga : public ApresentadorFalso {
public:
    // The throw stands for the power going off: it unwinds out of the engine before any answer is
    // given. With desligar false the scripted answers of the base class apply.
    int Mostra(const CaixaMensagem& caixa) override {
        if (desligar) throw ProcessoInterrompido{};
        return ApresentadorFalso::Mostra(caixa);
    }
    bool desligar = false;
};

class FalhasCartaoTeste : public PagamentoCartaoTeste {
protected:
    // Plays one flow on engine A. A refused payment returns early and leaves the coupon as it is,
    // and the results of closing and cancelling are ignored, because a faulted run may stop
    // anywhere; Confere judges the outcome from the ledger and the stored coupons.
    void Executa(Fluxo fluxo) {
        switch (fluxo) {
            case Fluxo::Cartao:
                VendeItem();
                if (!Paga(kCartao)) return;
                Fecha();
                break;
            case Fluxo::CartaoEDinheiro:
                VendeItem();
                if (!Paga(kDinheiro, 100) || !Paga(kCartao)) return;
                Fecha();
                break;
            case Fluxo::DoisCartoesRelatorio:
            case Fluxo::DoisCartoesDesistencia:
                VendeItem();
                if (!Paga(kCartao, 100) || !Paga(kCartao)) return;
                // Armed only once both cards are paid, so a payment that fails returns with
                // neither the printer failure nor the answer to it left set. The answer is what
                // separates the two flows: kPassos expects 4 requests with IDYES and 6 with IDNO.
                controle.FalhaNaChamada("AbrirComprovanteNaoFiscalVinculado", 1, 79);
                desliga.respostas = {fluxo == Fluxo::DoisCartoesRelatorio ? IDYES : IDNO};
                Fecha();
                break;
            case Fluxo::ConsultaCheque: {
                VendeItem();
                CQHDadosCupomCheque cheque;
                cheque.SetCodigoBanco("001");
                cheque.SetNumeroAgencia("1234");
                cheque.SetNumeroConta("5678");
                cheque.SetNumeroCheque("000123");
                cheque.SetDataEmissao(20261214);
                cheque.SetDataVencimento(20261214);
                cheque.SetVlrRecebido(V(199));
                CQHDadosCupomFormaPagamento linha = Linha(kCheque);
                // The cheque goes into the payment line first, since the line is what the engine
                // receives.
                linha.AdicionaDadosCheque(cheque);
                if (!M().ReceberChequeAdicionar(0, 0, &linha)) return;
                Fecha();
                break;
            }
            case Fluxo::Administrativa:
                M().EfetuaTransacaoAdministrativa();
                break;
            case Fluxo::CancelamentoCupom:
                VendeItem();
                if (!Paga(kCartao)) return;
                M().CancelarCupomFiscal();
                break;
            case Fluxo::Promissoria: {
                VendeItem();
                CQHDadosCupomDadosCliente cliente;
                cliente.SetNomeCliente("MARIA");
                cliente.SetCpfCnpj("123.456.789-09");
                C().AdicionaCliente(cliente);
                if (!Paga(kPromissoria, 100) || !Paga(kCartao)) return;
                Fecha();
                break;
            }
        }
    }
    void Fecha() {
        if (M().FinalizarPagamento(false)) M().FinalizaCupomFiscal();
    }

    // Runs before IniciaCartao in both tests. The cheque flow works on a copy of the registered
    // payment form and puts it back with the consultation type set to 1; the other flows use the
    // forms as they are.
    void Prepara(Fluxo fluxo) {
        if (fluxo == Fluxo::ConsultaCheque) {
            CQHDadosFormaPagto forma = dados.Armazem<CQHDadosFormaPagto>().porNumero.at(kCheque);
            forma.SetTipoConsultaCheque(1);
            dados.DefineRegistro(kCheque, forma);
        }
        desliga.desligar = false;
    }

    // Engine B: recovers, then finishes what the recovery left to finish.
    void Recupera() {
        // Everything the fault changed is put back before the recovery starts. A hook left in
        // place would throw ProcessoInterrompido inside engine B, outside the try block of the
        // test, and a leftover answer or armed printer failure could be consumed by the recovery
        // instead of the flow it was meant for.
        desliga.desligar = false;
        telaCartao.desiste = {};
        telaCartao.aoErro = {};
        telaCartao.aoTexto = {};
        controle.Liga();
        controle.LimpaFalhas();
        desliga.respostas.clear();
        gerenciadorAtivo = true;
        RecuperaEFinaliza();
    }

    // Compares the two sides by NSU: first it collects the situation stored with each coupon's
    // card records, then it walks the manager's ledger and checks each CRT entry against it. ADM
    // entries have no coupon to match, so they only must not be pending.
    void Confere() {
        EXPECT_TRUE(NenhumPendente());
        // What the stored coupons hold, by NSU.
        std::map<std::string, int> situacao;
        for (const CQHDadosCupom& c : Gravados()) {
            for (const CQHDadosCupomTEF& r : Registros(c)) {
                if (r.GetComando() == CQHDadosCupomTEF::kComandoVenda ||
                    r.GetComando() == CQHDadosCupomTEF::kComandoConsultaCheque) {
                    situacao[r.GetNSU()] = r.GetSituacaoTEF();
                }
            }
        }
        const LivroTEF livro = Livro();
        for (const auto& l : livro.Lancamentos()) {
            SCOPED_TRACE(l.nsu + " " + l.comando);
            if (l.comando == "ADM") {
                EXPECT_NE(l.situacao, S::pendente);
                continue;
            }
            if (l.comando != "CRT") continue;
            const auto achado = situacao.find(l.nsu);
            switch (l.situacao) {
                case S::confirmada:
                    // A fatal assertion, because the next line dereferences achado; on failure the
                    // remaining checks of Confere are skipped.
                    ASSERT_NE(achado, situacao.end()) << "confirmed but held by no coupon";
                    EXPECT_EQ(achado->second, CQHDadosCupomTEF::kSituacaoConfirmada);
                    break;
                case S::cancelada:
                case S::desfeita:
                    // An undone or cancelled approval may be missing from the stored coupons, but
                    // if one holds it, it must be marked as undone.
                    if (achado != situacao.end()) {
                        EXPECT_EQ(achado->second, CQHDadosCupomTEF::kSituacaoDesfeita);
                    }
                    break;
                // Nothing to compare here: pending approvals are the subject of the NenhumPendente
                // expectation at the top.
                case S::pendente:
                    break;
            }
        }
        // A stored coupon is never stored twice.
        std::map<uint32_t, int> porCoo;
        // The counter gives 1 for the first coupon with a COO; a second one with the same COO
        // gives 2 and fails.
        for (const CQHDadosCupom& c : Gravados()) EXPECT_EQ(++porCoo[c.GetNumeroCOO()], 1);
        // No full card number in any file the till wrote.
        for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Caminho())) {
            // rfind at position 0 matches only a prefix, so files whose path begins with estado
            // are left out of the search.
            if (!e.is_regular_file() || e.path().string().rfind(estado, 0) == 0) continue;
            std::ifstream f(e.path(), std::ios::binary);
            const std::string texto(std::istreambuf_iterator<char>(f), {});
            EXPECT_EQ(texto.find("4111111111111111"), std::string::npos) << e.path();
        }
    }

    ApresentadorQueDesliga desliga;
};

// Guards the kPassos table. If a flow made 3 requests while the table said 2, the third would
// never be interrupted by the cases below, so a change in the number of requests must be carried
// into the table.
TEST_F(FalhasCartaoTeste, PassosDeCadaFluxoSemFalhas) {
    for (const auto& [fluxo, passos] : kPassos) {
        SCOPED_TRACE(Nome(fluxo));
        Prepara(fluxo);
        IniciaCartao();
        int n = 0;
        M().antesTroca = [&](const char*) { ++n; };
        Executa(fluxo);
        EXPECT_EQ(n, passos);
        Confere();
        // Cleared before the coupon is cancelled and before the iteration ends: the hook holds a
        // reference to n, which is gone in the next round. All flows share one fixture, so a
        // coupon left open must be cancelled before the next sale.
        M().antesTroca = {};
        if (C().GetNumeroCOO() != 0 && Drv().ExisteCupomFiscalAberto()) M().CancelarCupomFiscal();
        cartao.reset();
    }
}

struct CasoFalha {
    Fluxo fluxo;
    Falha falha;
    int passo;
};

class FalhasCartao : public FalhasCartaoTeste, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhasCartao, RecuperacaoDeixaOLivroEmOrdem) {
    const CasoFalha caso = GetParam();
    Prepara(caso.fluxo);
    IniciaCartao();
    int n = 0;
    M().antesTroca = [&](const char*) {
        // Counts requests from 1 and acts once. With passo 2, the first call returns, the second
        // applies the fault, and later ones return again as n has moved on.
        if (++n != caso.passo) return;
        switch (caso.falha) {
            case Falha::Morto:
                throw ProcessoInterrompido{};
            case Falha::GerenciadorFora:
                gerenciadorAtivo = false;
                // Stops the run only at a wait the operator may abandon; otherwise it answers
                // false and the wait continues.
                telaCartao.desiste = [](bool permitida) {
                    if (permitida) throw ProcessoInterrompido{};
                    return false;
                };
                telaCartao.aoErro = [] { throw ProcessoInterrompido{}; };
                telaCartao.aoTexto = [](const std::string&) { throw ProcessoInterrompido{}; };
                desliga.desligar = true;
                break;
            case Falha::ImpressoraDesligada:
                // The manager stays reachable here, so only an error on the card screen or a
                // message box ends the run.
                controle.Desliga();
                telaCartao.aoErro = [] { throw ProcessoInterrompido{}; };
                desliga.desligar = true;
                break;
        }
    };
    // Engine A may also end without the exception, by finishing or returning early; recovery
    // follows either way. Another exception type is not caught and fails the test.
    try {
        Executa(caso.fluxo);
    } catch (const ProcessoInterrompido&) {
    }
    Recupera();
    Confere();
}

// One case per flow, fault and request: the table adds up to 22 requests, so 3 faults give 66
// cases.
std::vector<CasoFalha> Casos() {
    std::vector<CasoFalha> casos;
    for (const auto& [fluxo, passos] : kPassos)
        for (Falha falha : {Falha::Morto, Falha::GerenciadorFora, Falha::ImpressoraDesligada})
            for (int k = 1; k <= passos; ++k) casos.push_back({fluxo, falha, k});
    return casos;
}

// For example, the third request of the two-card report flow with the manager gone is
// DoisCartoesRelatorio_GerenciadorFora_3.
std::string NomeCaso(const ::testing::TestParamInfo<CasoFalha>& info) {
    const char* falha = info.param.falha == Falha::Morto             ? "Morto"
                        : info.param.falha == Falha::GerenciadorFora ? "GerenciadorFora"
                                                                     : "ImpressoraDesligada";
    return std::string(Nome(info.param.fluxo)) + "_" + falha + "_" +
           std::to_string(info.param.passo);
}

INSTANTIATE_TEST_SUITE_P(CadaPasso, FalhasCartao, ::testing::ValuesIn(Casos()), NomeCaso);

}  // namespace
