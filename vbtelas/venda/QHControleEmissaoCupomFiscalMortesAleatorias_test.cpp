// A random run of cash and card sales, and of pre-sales and DAVs billed and
// cancelled while open, with the till killed at random steps: the engine's
// (the recovery file's rewrites, the printer's commands, the card
// exchanges) and the store's and the PV/DAV server's (their inner steps and
// every record write).
// Each sale runs in a forked child that first starts as the till does after
// a crash (start-up recovery, then the coupon finished or cancelled) and then
// sells. Every coupon stored goes to the journalled test back end and, as
// the local back end stores it, to the demo company's till base, whose stock
// it moves. At the end the printer, the store, the card manager's ledger and
// the stock balances must agree, and every document must be free to bill
// again. The seed is printed; VB_SEMENTE_MORTES
// replays a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "simuladores/ecf/ArmazemECF.h"
#include "simuladores/erp/DemoVelmo.h"
#include "test/support/InjecaoFalhas.h"
#include "test/support/ProcessoFilho.h"
#include "test/support/SaldoEstoqueTeste.h"
#include "vbnucleo/local/AcessoLocalDemoTeste.h"
#include "vbnucleo/servidor/ServidorCupomFiscal.h"
#include "vbtelas/venda/FalhasEmissaoTeste.h"
#include "vbtelas/venda/PagamentoCartaoTeste.h"
#include "vbtelas/venda/PVDAVServidorTeste.h"

namespace {

using S = LivroTEF::Situacao;

// The seed that found a card approval left pending after a kill between the
// printer's cancellation of an open coupon and the undoing of its card
// payment (sale 177).
constexpr uint64_t kSementePadrao = 7;
constexpr size_t kMortes = 150;
// A run that kills too seldom stops here all the same.
constexpr size_t kVendasNoMaximo = 400;
constexpr uint32_t kOutroProduto = 101;

enum class Venda {
    Dinheiro,
    Cartao,
    CartaoEDinheiro,
    CanceladaAposFechar,
    CartaoCancelada,
    PreVendaCancelada,
    DAVCancelada
};
constexpr Venda kVendas[] = {Venda::Dinheiro,          Venda::Cartao,
                             Venda::CartaoEDinheiro,   Venda::CanceladaAposFechar,
                             Venda::CartaoCancelada,   Venda::PreVendaCancelada,
                             Venda::DAVCancelada};

const char* Nome(Venda v) {
    switch (v) {
        case Venda::Dinheiro:
            return "dinheiro";
        case Venda::Cartao:
            return "cartao";
        case Venda::CartaoEDinheiro:
            return "cartao e dinheiro";
        case Venda::CanceladaAposFechar:
            return "cancelada apos fechar";
        case Venda::CartaoCancelada:
            return "cartao cancelada aberta";
        case Venda::PreVendaCancelada:
            return "pre-venda cancelada aberta";
        case Venda::DAVCancelada:
            return "DAV cancelado aberto";
    }
    return "?";
}

struct Pedido {
    Venda venda = Venda::Dinheiro;
    std::vector<std::pair<uint32_t, int64_t>> itens;  // product, hundredths of a unit
};

// While set, the facades made reach the demo company's base through the
// local back end instead of the test back end.
bool g_baseDemo = false;

class NaBaseDemo {
public:
    NaBaseDemo() { g_baseDemo = true; }
    ~NaBaseDemo() { g_baseDemo = false; }
    NaBaseDemo(const NaBaseDemo&) = delete;
    NaBaseDemo& operator=(const NaBaseDemo&) = delete;
};

// How the demo base names the printer and the products the engine sells.
struct NomesDemo {
    uint32_t ecf = 0;
    std::map<uint32_t, uint32_t> produtos;
};

// The test back end, but each coupon is first stored on the demo company's
// till base as the local back end stores it, stock movement included; the
// pre-sales and DAVs are the server object's on the engine company's folder.
class AcessoVendaComEstoque : public CQHAcessoPVDAVServidorTeste {
public:
    AcessoVendaComEstoque(std::shared_ptr<CDadosAcessoTeste> dados,
                          std::shared_ptr<CDiarioAcessoVenda> diario, const NomesDemo* nomes)
        : CQHAcessoPVDAVServidorTeste(std::move(dados), std::move(diario)), m_nomes(nomes) {}

    int GravaCupomFiscal(CQHDadosCupom* cupom, CQHDadosErro* erro) override {
        if (cupom) {
            CQHDadosCupom copia = *cupom;
            copia.SetPonteiroEmissorECF(m_nomes->ecf);
            copia.SetPosicao(0);
            for (int i = 0; i < copia.GetQuantidadeItem(); ++i) {
                CQHDadosCupomItem& item = copia.GetRefItem(i);
                item.SetPonteiroProdutoServicoChave(
                    m_nomes->produtos.at(item.GetPonteiroProdutoServicoChave()));
            }
            long r = 0;
            {
                NaBaseDemo demo;
                CQHBufferDados fachada;
                r = fachada.Inicializa(base_demo_teste::Inicializacao(), true);
                if (r == 0) r = fachada.GravaCupomFiscal(&copia);
                if (r != 0 && erro) *erro = *fachada.GetUltimoErro();
            }
            if (r != 0) return 0;
            // Read back, a stored coupon has its position, as the local
            // back end's has (the cancellation of the last coupon needs it).
            CQHDadosCupom guardado = *cupom;
            if (guardado.GetPosicao() == 0) guardado.SetPosicao(guardado.GetNumeroCOO());
            return CQHAcessoVendaTeste::GravaCupomFiscal(&guardado, erro);
        }
        return CQHAcessoVendaTeste::GravaCupomFiscal(cupom, erro);
    }

private:
    const NomesDemo* m_nomes;
};

class CQHControleEmissaoCupomFiscalMortesAleatorias : private PastasNaMemoria,
                                                      public PagamentoCartaoTeste {
protected:
    void SetUp() override {
        PagamentoCartaoTeste::SetUp();
        if (HasFatalFailure()) return;
        Produto(kOutroProduto, 'P');
        // The demo company beside the engine's settings; the installation
        // folder stays the engine's, so the till's base is copied there.
        ASSERT_NO_FATAL_FAILURE(base_demo_teste::Prepara(pasta, pasta.Arquivo("Replicado")));
        ASSERT_TRUE(Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path",
                                         pasta.Caminho()));
        {
            NaBaseDemo demo;
            CQHBufferDados fachada;
            ASSERT_EQ(fachada.Inicializa(base_demo_teste::Inicializacao(), true), 0);
            CQHDadosEmissorECF emissor;
            ASSERT_EQ(fachada.LeEmissorECFFromSerial("ZV2026ECF00000000001", &emissor, 0), 0);
            nomes.ecf = emissor.GetPonteiroECF();
            for (const auto& [nosso, barras] :
                 {std::pair{kProduto, "789123400001"}, std::pair{kOutroProduto, "789123400002"}}) {
                CQHDadosProdutoServico p;
                fachada.ExisteProdutoServico('P', velmo_erp::CompletaEAN13(barras), &p, 0);
                ASSERT_NE(p.GetPonteiroProdutoServicoChave(), 0u) << barras;
                nomes.produtos[nosso] = p.GetPonteiroProdutoServicoChave();
            }
        }
        // A pending pre-sale and DAV on the engine company's folder, billed
        // and cancelled again and again.
        ASSERT_TRUE(InstalaPVDAVServidorTeste(instala, "EMP01", pasta.Arquivo("servidor")));
        {
            CServidorPVDAV pv;
            pv.SetBaseLocal(false);
            ASSERT_EQ(pv.Inicializa("EMP01", kUsuario, 1), 0);
            for (const uint8_t tipo : {CQHDadosPVDAV::kTipoPV, CQHDadosPVDAV::kTipoDAV}) {
                const CQHDadosPVDAV d = DocumentoPendenteTeste(
                    tipo, kFilial, kCondicao, {{kProduto, 100, 199}, {kOutroProduto, 200, 199}});
                pvdav[tipo] = GravaPVDAVServidor(pv, d);
                ASSERT_NE(pvdav[tipo], 0u);
            }
        }
        auto dadosTeste = instala.PtrDados();
        auto diario = instala.PtrDiario();
        const NomesDemo* n = &nomes;
        CQHAcesso::DefineFabricaBackEnd(
            [dadosTeste, diario, n](bool local) -> std::unique_ptr<CQHAcessoBase> {
                if (g_baseDemo) return std::make_unique<CQHAcessoLocal>(local);
                dadosTeste->ultimoLocal = local;
                return std::make_unique<AcessoVendaComEstoque>(dadosTeste, *diario, n);
            });
        for (const auto& [nosso, chave] : nomes.produtos) saldoInicial[nosso] = Baixada(chave);
        cooInicial = EstadoImpressora().coo;
        InjecaoFalhas::Vigia({ArquivoRecuperacao()});
        // The card manager answers from this process, but it is a program
        // of its own that a kill of the till leaves running.
        InjecaoFalhas::Ignora({resposta + "/"});
    }
    void TearDown() override {
        InjecaoFalhas::Desarma();
        InjecaoFalhas::ContaGravacoes(false);
        InjecaoFalhas::Ignora({});
        PagamentoCartaoTeste::TearDown();
        CQHAcesso::DefineFabricaBackEnd(nullptr);
    }

    static int64_t Baixada(uint32_t chave) {
        NaBaseDemo demo;
        return saldo_estoque_teste::Le(base_demo_teste::Inicializacao(), true, chave,
                                       saldo_estoque_teste::Baixada);
    }

    // The journal of a child's stores in the test back end.
    std::string Diario() const { return pasta.Arquivo("diario"); }

    // The till's start after whatever ended the last one, then the sale;
    // the step that failed (with the engine's warning), or empty. aposInicio
    // runs between them.
    std::string Vende(const Pedido& pedido, const std::function<void()>& aposInicio) {
        RecuperaEFinaliza();
        auto falhou = [this](const char* passo) {
            return std::string(passo) + ": warning " + std::to_string(Erro());
        };
        // The sale screen ready for the next coupon.
        if (!M().CarregarDadosInicializacao()) return falhou("start");
        aposInicio();
        if (pedido.venda == Venda::PreVendaCancelada || pedido.venda == Venda::DAVCancelada) {
            const uint64_t chave = pvdav.at(pedido.venda == Venda::PreVendaCancelada
                                                     ? CQHDadosPVDAV::kTipoPV
                                                     : CQHDadosPVDAV::kTipoDAV);
            CQHBaseParaRotinas servidor;
            servidor.SetBaseLocal(false);
            if (servidor.Inicializa("EMP01", kUsuario, 1) != 0) return falhou("server");
            if (!M().EmitirPVDAVDialogo(servidor.GetConexoes(), chave)) {
                return "billing the document: warning " +
                       std::to_string(servidor.GetConexoes()->GetUltimoErro()->GetCodigoErro());
            }
            return M().CancelarCupomFiscal() ? std::string()
                                             : falhou("cancellation of the document's coupon");
        }
        for (const auto& [produto, quantidade] : pedido.itens) {
            CQHDadosCupomItem item = Item(produto, quantidade, 199);
            if (!M().VenderItem(&item, true)) return falhou("item");
        }
        const bool cartao = pedido.venda == Venda::Cartao ||
                            pedido.venda == Venda::CartaoEDinheiro ||
                            pedido.venda == Venda::CartaoCancelada;
        if (pedido.venda == Venda::CartaoEDinheiro && !Paga(kDinheiro, 100)) {
            return falhou("cash part");
        }
        if (!Paga(cartao ? kCartao : kDinheiro)) return falhou("payment");
        if (pedido.venda == Venda::CartaoCancelada) {
            return M().CancelarCupomFiscal() ? std::string()
                                             : falhou("cancellation of the open coupon");
        }
        if (!M().FinalizarPagamento(false)) return falhou("payment's end");
        if (!M().FinalizaCupomFiscal()) return falhou("close");
        if (pedido.venda != Venda::CanceladaAposFechar) return {};
        if (!M().CarregarDadosInicializacao()) return falhou("start after the close");
        apresentador.respostas = {IDYES};
        return M().CancelarCupomFiscal() ? std::string()
                                         : falhou("cancellation of the last coupon");
    }

    // When a child's kill is armed: never (its steps are recorded from the
    // sale's start), before the till's start, or at the sale's start.
    enum class Quando { Nunca, NoInicio, NaVenda };

    // A sale in a forked child, killed at step k when armed; its exit
    // code (InjecaoFalhas::kCodigoMorte when killed) and, when it was not
    // killed, the steps it counted and the step that failed.
    struct Fim {
        int codigo = -1;
        size_t passos = 0;
        std::string falha;
        std::vector<pontosfalha::Ponto> pontos;  // a clean run's steps
    };
    Fim Roda(const Pedido& pedido, Quando quando, size_t k) {
        const std::string contados = pasta.Arquivo("contados.txt");
        std::filesystem::remove(contados);
        Filho filho([&](Filho&) -> int {
            try {
                instala.DefineDiario(Diario());
                InjecaoFalhas::ContaGravacoes(true);
                auto arma = [k] { InjecaoFalhas::Arma(k, InjecaoFalhas::Falha::Morte); };
                if (quando == Quando::NoInicio) arma();
                const std::string falha = Vende(pedido, [&] {
                    if (quando == Quando::NaVenda) arma();
                    if (quando == Quando::Nunca) InjecaoFalhas::Grava();
                });
                InjecaoFalhas::Desarma();
                std::ofstream saida(contados);
                saida << InjecaoFalhas::Contados() << ' ' << falha << '\n';
                for (const auto& p : InjecaoFalhas::Passos())
                    saida << static_cast<int>(p.ponto) << ' ';
                if (::testing::Test::HasFailure()) return 8;
                return falha.empty() ? 0 : 5;
            } catch (...) {
                return 6;
            }
        });
        const int codigo = filho.Termina();
        // What the child stored in the test back end is this process's
        // now, so the next child starts with it; then the journal starts
        // anew (its coupon files' names are used again).
        instala.Reproduz(Diario());
        std::filesystem::remove(Diario() + "/diario.txt");
        Fim fim;
        fim.codigo = codigo;
        std::ifstream entrada(contados);
        std::string primeira;
        std::getline(entrada, primeira);
        const size_t espaco = primeira.find(' ');
        fim.passos = std::strtoull(primeira.c_str(), nullptr, 10);
        if (espaco != std::string::npos) fim.falha = primeira.substr(espaco + 1);
        for (int p = 0; entrada >> p;) fim.pontos.push_back(static_cast<pontosfalha::Ponto>(p));
        return fim;
    }

    // Sales with random kills until kMortes; then the last start, and the
    // checks. Every problem goes into the list.
    void RodaAleatoria(uint64_t semente, std::vector<std::string>& problemas) {
        std::mt19937_64 aleatorio(semente);
        auto sorteia = [&](size_t n) {
            return static_cast<size_t>(
                std::uniform_int_distribution<uint64_t>(0, n - 1)(aleatorio));
        };
        auto pedido = [&](Venda venda) {
            Pedido p;
            p.venda = venda;
            const size_t itens = 1 + sorteia(2);
            for (size_t i = 0; i < itens; ++i) {
                p.itens.emplace_back(sorteia(2) == 0 ? kProduto : kOutroProduto,
                                     100 * static_cast<int64_t>(1 + sorteia(3)));
            }
            return p;
        };
        size_t vendas = 0;
        std::filesystem::create_directories(Diario());
        // A clean sale of each kind first: its steps bound the kill points.
        std::map<Venda, size_t> passos;
        // Where the store's steps (its inner steps and record writes) are
        // among them: few against the printer's commands, so half the kills
        // at the sale's start go there.
        std::map<Venda, std::vector<size_t>> gravacoes;
        for (Venda v : kVendas) {
            const Fim fim = Roda(pedido(v), Quando::Nunca, 0);
            if (fim.codigo != 0) {
                problemas.push_back(std::string("the clean ") + Nome(v) + " sale ended with code " +
                                    std::to_string(fim.codigo) + " " + fim.falha);
                return;
            }
            passos[v] = fim.passos;
            for (size_t i = 0; i < fim.pontos.size(); ++i) {
                if (fim.pontos[i] == pontosfalha::Ponto::GravaRegistro ||
                    fim.pontos[i] == pontosfalha::Ponto::GravaCupom) {
                    gravacoes[v].push_back(i);
                }
            }
            ++vendas;
        }
        size_t mortes = 0, noInicio = 0, naGravacao = 0;
        while (mortes < kMortes && vendas < kVendasNoMaximo) {
            const Venda v = kVendas[sorteia(std::size(kVendas))];
            // One in four before the till's start (its recovery killed too).
            const Quando quando = sorteia(4) == 0 ? Quando::NoInicio : Quando::NaVenda;
            const bool gravacao =
                quando == Quando::NaVenda && !gravacoes[v].empty() && sorteia(2) == 0;
            const size_t k = gravacao ? gravacoes[v][sorteia(gravacoes[v].size())]
                                      : sorteia(std::max<size_t>(passos[v], 1));
            const Fim fim = Roda(pedido(v), quando, k);
            if (fim.codigo == InjecaoFalhas::kCodigoMorte) {
                ++mortes;
                noInicio += quando == Quando::NoInicio;
                naGravacao += gravacao;
            } else if (fim.codigo == 0) {
                passos[v] = std::max(passos[v], fim.passos);
            } else {
                problemas.push_back("sale " + std::to_string(vendas) + " (" + Nome(v) +
                                    ", kill at step " + std::to_string(k) + ") ended with code " +
                                    std::to_string(fim.codigo) + " " + fim.falha);
                return;
            }
            ++vendas;
        }
        std::printf(
            "semente %llu: %zu vendas, %zu mortes (%zu desde o inicio do caixa, %zu na "
            "gravacao do cupom)\n",
            static_cast<unsigned long long>(semente), vendas, mortes, noInicio, naGravacao);
        if (mortes < kMortes) {
            problemas.push_back("only " + std::to_string(mortes) + " kills in " +
                                std::to_string(vendas) + " sales");
        }
        // The till's next start, in this process.
        RecuperaEFinaliza();
        Confere(problemas);
    }

    void Confere(std::vector<std::string>& problemas) {
        auto falha = [&](const std::string& texto) { problemas.push_back(texto); };
        if (ExisteArquivo()) falha("a recovery file is left");

        // What the printer ended: each coupon's COO, and whether it is cancelled.
        std::vector<DocumentoMFD> documentos;
        const EstadoECF estado = EstadoImpressora(&documentos);
        if (estado.cupom.fase == 1 || estado.cupom.fase == 2) falha("a coupon is left open");
        std::map<uint32_t, CupomECF> impressos;
        std::map<uint32_t, uint32_t> dias;
        for (const auto& d : documentos) {
            if (d.coo <= cooInicial || (d.tipo != "CF" && d.tipo != "CA")) continue;
            CupomECF cupom;
            cupom.Desserializa(d.cupom);
            if (d.tipo == "CF") {
                impressos[d.coo] = cupom;
                dias[d.dataMovimento] = 1;
            } else if (impressos.count(cupom.coo)) {
                impressos[cupom.coo].cancelado = true;
            } else {
                falha("the printer cancelled coupon " + std::to_string(cupom.coo) +
                      ", which it never printed");
            }
        }
        {
            CQHAcessoECF ecf;
            ecf.SetBaseLocal(true);
            if (ecf.Inicializa("EMP01", kUsuario, 1) != 0 || !ecf.InicializaAcesso(true, true)) {
                falha("the printer cannot be reached for the grand total");
            } else if (ecf.ValidaTotalizadorGeralPAF(static_cast<CY*>(nullptr)) != 1) {
                falha("the PAF copy of the Grand Total differs from the printer's");
            }
        }

        // What the demo base stores of them.
        std::map<uint32_t, std::vector<CQHDadosCupom>> gravados;
        {
            NaBaseDemo demo;
            CQHBufferDados fachada;
            if (fachada.Inicializa(base_demo_teste::Inicializacao(), true) != 0) {
                falha("the demo base cannot be opened");
                return;
            }
            for (const auto& [dia, _] : dias) {
                _REG_QH_FILTRO_CUPOMPS filtro{};
                filtro.PonteiroEmissorECF = nomes.ecf;
                filtro.DataMovimentacaoInicial = dia;
                filtro.DataMovimentacaoFinal = dia;
                T_Lista<CQHDadosCupom> lista;
                if (fachada.BuscaCupomFiscal(filtro, &lista, CServidorCupomFiscal::kLeTudo) != 0) {
                    falha("the stored coupons of " + std::to_string(dia) + " cannot be read");
                }
                for (int i = 0; i < lista.GetQuantidade(); ++i) {
                    gravados[lista.GetRef(i).GetNumeroCOO()].push_back(lista.GetRef(i));
                }
            }
        }
        std::map<uint32_t, int64_t> vendido;
        for (const auto& [coo, impresso] : impressos) {
            const auto achado = gravados.find(coo);
            const size_t vezes = achado == gravados.end() ? 0 : achado->second.size();
            if (vezes != 1) {
                falha("coupon " + std::to_string(coo) + " stored " + std::to_string(vezes) +
                      " times");
                continue;
            }
            const CQHDadosCupom& c = achado->second.front();
            const bool cancelado = c.GetSituacao() == CQHDadosCupom::kSituacaoCancelado;
            if (cancelado != impresso.cancelado) {
                falha("coupon " + std::to_string(coo) + " is " +
                      (impresso.cancelado ? "cancelled" : "live") + " on the printer, " +
                      (cancelado ? "cancelled" : "live") + " in the store");
                continue;
            }
            if (cancelado) continue;
            if (c.GetVlrTotalAPagar().int64 != impresso.Total().int64) {
                falha("coupon " + std::to_string(coo) + " totals " +
                      std::to_string(impresso.Total().int64) + " on the printer, " +
                      std::to_string(c.GetVlrTotalAPagar().int64) + " in the store");
            }
            for (int i = 0; i < c.GetQuantidadeItem(); ++i) {
                const CQHDadosCupomItem& item = c.GetRefItem(i);
                if (item.GetTipoProdutoServico() != 'P' || (item.GetSituacaoItem() & 2) != 0)
                    continue;
                vendido[item.GetPonteiroProdutoServicoChave()] += item.GetQuantidade().int64;
            }
        }
        for (const auto& [coo, lista] : gravados) {
            if (!impressos.count(coo))
                falha("coupon " + std::to_string(coo) + " stored, never printed");
        }
        // The test back end's journal holds the same coupons.
        std::map<uint32_t, int> noDiario;
        for (const CQHDadosCupom& c : Gravados()) {
            if (c.GetNumeroCOO() <= cooInicial) continue;
            if (++noDiario[c.GetNumeroCOO()] > 1) {
                falha("coupon " + std::to_string(c.GetNumeroCOO()) + " journalled twice");
            }
            if (!gravados.count(c.GetNumeroCOO())) {
                falha("coupon " + std::to_string(c.GetNumeroCOO()) + " journalled, not stored");
            }
        }

        // The ledger: nothing pending; what was charged is what the stored
        // coupons hold as paid by card, approval by approval.
        std::map<std::string, uint8_t> situacao;
        int64_t cartaoGravado = 0;
        for (const CQHDadosCupom& c : Gravados()) {
            const bool vivo = c.GetSituacao() == CQHDadosCupom::kSituacaoEmitido;
            for (int p = 0; vivo && p < c.GetQuantidadePagamento(); ++p) {
                const CQHDadosCupomPagamento& pagamento = c.GetRefPagamento(p);
                for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
                    const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
                    if (forma.GetTipoPagamento() == 4) cartaoGravado += forma.GetVlrPago().int64;
                }
            }
            for (const CQHDadosCupomTEF& r : Registros(c)) {
                if (r.GetComando() == CQHDadosCupomTEF::kComandoVenda && !r.GetNSU().empty()) {
                    situacao[r.GetNSU()] =
                        vivo ? r.GetSituacaoTEF() : CQHDadosCupomTEF::kSituacaoDesfeita;
                }
            }
        }
        int64_t cobrado = 0;
        const LivroTEF livro = Livro();
        for (const auto& l : livro.Lancamentos()) {
            if (l.comando != "CRT") continue;
            const auto achado = situacao.find(l.nsu);
            if (l.situacao == S::pendente) {
                falha("approval " + l.nsu + " left pending");
            } else if (l.situacao == S::confirmada) {
                cobrado += l.valorCentavos * 100;
                if (achado == situacao.end() ||
                    achado->second != CQHDadosCupomTEF::kSituacaoConfirmada) {
                    falha("approval " + l.nsu + " confirmed, no live stored coupon holds it so");
                }
            } else if (achado != situacao.end() &&
                       achado->second != CQHDadosCupomTEF::kSituacaoDesfeita) {
                falha("approval " + l.nsu + " is " + LivroTEF::NomeSituacao(l.situacao) +
                      ", a live stored coupon holds it");
            }
        }
        if (cobrado != cartaoGravado) {
            falha("the cards were charged " + std::to_string(cobrado) +
                  ", the live stored coupons hold " + std::to_string(cartaoGravado) +
                  " paid by card");
        }

        // Each document free to bill again, billed by no live coupon.
        for (const auto& [_, chave] : pvdav) {
            CQHDadosPVDAV documento;
            if (!LePVDAVServidor("EMP01", chave, &documento)) {
                falha("document " + std::to_string(chave) + " cannot be read");
            } else if (documento.GetSituacao() != CQHDadosPVDAV::kSituacaoPendente) {
                falha("document " + std::to_string(chave) + " is left in situation " +
                      std::to_string(documento.GetSituacao()));
            }
            for (const CQHDadosCupom& c : Gravados()) {
                if (c.GetChaveCompostaPVDAV() == chave &&
                    c.GetSituacao() != CQHDadosCupom::kSituacaoCancelado) {
                    falha("live coupon " + std::to_string(c.GetNumeroCOO()) +
                          " billed document " + std::to_string(chave));
                }
            }
        }

        size_t cancelados = 0;
        for (const auto& [coo, impresso] : impressos) cancelados += impresso.cancelado;
        size_t confirmadas = 0, desfeitas = 0;
        for (const auto& l : livro.Lancamentos()) {
            if (l.comando != "CRT") continue;
            confirmadas += l.situacao == S::confirmada;
            desfeitas += l.situacao == S::desfeita || l.situacao == S::cancelada;
        }
        std::printf(
            "%zu cupons impressos (%zu cancelados), %zu cartoes confirmados, %zu desfeitos\n",
            impressos.size(), cancelados, confirmadas, desfeitas);
        // Each product's balance: the opening one plus what the live stored
        // coupons sold.
        for (const auto& [nosso, chave] : nomes.produtos) {
            const int64_t esperado = saldoInicial[nosso] + vendido[chave];
            const int64_t baixada = Baixada(chave);
            if (baixada != esperado) {
                falha("product " + std::to_string(chave) + ": written off " +
                      std::to_string(baixada - saldoInicial[nosso]) + ", sold " +
                      std::to_string(vendido[chave]));
            }
        }
    }

    NomesDemo nomes;
    std::map<uint8_t, uint64_t> pvdav;  // the documents, by type
    std::map<uint32_t, int64_t> saldoInicial;
    uint32_t cooInicial = 0;
};

uint64_t Semente() {
    if (const char* s = std::getenv("VB_SEMENTE_MORTES"); s && *s) {
        return std::strtoull(s, nullptr, 10);
    }
    return kSementePadrao;
}

TEST_F(CQHControleEmissaoCupomFiscalMortesAleatorias,
       StorePrinterLedgerAndStockAgreeAfterRandomKills) {
    const uint64_t semente = Semente();
    std::printf("semente %llu (VB_SEMENTE_MORTES=%llu repete esta corrida)\n",
                static_cast<unsigned long long>(semente), static_cast<unsigned long long>(semente));
    std::vector<std::string> problemas;
    RodaAleatoria(semente, problemas);
    for (const auto& p : problemas) ADD_FAILURE() << "seed " << semente << ": " << p;
}

}  // namespace
