// The server program against malformed calls of every row of the operation
// table, as a hostile client on the shop's network would send them, with no
// session and as the supervisor: every pointer argument absent, the request
// cut at each byte boundary, and seeded random bytes. The program answers
// every call, stays the same process, and a refused call leaves the
// company's files as they were. Then every date, count, key and number a
// caller sends at its bounds, as a salesperson, a till and the supervisor:
// what is out of its range is refused where the call enters, at once; a
// later honest call is served; no file grows past its records; and a stop
// ends the server whatever a call is doing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <type_traits>
#include <vector>

#include "plataforma/Registro.h"
#include "test/support/FachadaRemotaTeste.h"
#include "test/support/PedidosCanalTeste.h"
#include "vbnucleo/canal/CanalCliente.h"
#include "vbnucleo/canal/CodificacaoCanal.h"
#include "vbnucleo/canal/StatusCanal.h"
#include "vbnucleo/canal/canal.pb.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/base/QHArqMarca.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMonitoramentoSincronizacao.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/registros/QHIntegracaoCupomFiscal.h"
#include "vbnucleo/registros/QHIntegracaoMapaResumo.h"
#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/remoto/CredencialCaixa.h"
#include "vbnucleo/servidor/Servidor.h"
#include "vbnucleo/servidor/ServidorMestre.h"
#include "vbnucleo/servidor/StatusServidor.h"
#include "vbservidor/logica/ProgramaServidorDemoTeste.h"

namespace {

// The request cut at every byte boundary of its first kCortes bytes, then at
// kCortesEspalhados boundaries spread over the rest.
constexpr std::size_t kCortes = 320;
constexpr std::size_t kCortesEspalhados = 24;
constexpr int kAleatorios = 32;

class RobustezServidor : public ProgramaServidorDemoTeste {
protected:
    void SetUp() override {
        ProgramaServidorDemoTeste::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(IniciaServidor());
        remoto_ = std::make_unique<CInstalaRemoto>();
    }
    void TearDown() override {
        canal_.reset();
        remoto_.reset();
        ProgramaServidorDemoTeste::TearDown();
    }

    // Whether the program that started is still running (not gone, not a
    // zombie).
    bool MesmoProcesso() const {
        std::ifstream stat("/proc/" + std::to_string(servidor_.Pid()) + "/stat");
        std::string pid, nome, estado;
        return static_cast<bool>(stat >> pid >> nome >> estado) && estado != "Z";
    }

    enum class Resultado { Recusada, Feita, SemResposta };

    // The call as a client of our own sends it, on one channel kept open.
    Resultado Chama(int32_t numero, const std::string& bytes) {
        long status = 0;
        if (!canal_) canal_ = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
        if (!canal_) return Resultado::SemResposta;
        vbcanal::Quadro resposta;
        status = canal_->Chama(numero, bytes, &resposta);
        if (status == canal::kServidorIndisponivel || status == canal::kPrazoEsgotado)
            return Resultado::SemResposta;
        if (status != 0) return Resultado::Recusada;
        CQHDadosErro erro;
        if (!canal::DecodificaErro(resposta.erro(), erro)) return Resultado::Recusada;
        const long hr = erro.GetHr();
        return hr == canal::kAcessoNegado || hr == canal::kNaoImplementado ? Resultado::Recusada
                                                                           : Resultado::Feita;
    }

    // The call's status: the transport's (kArgumentoInvalido for a call
    // refused where it enters), else the error record's.
    long Status(int32_t numero, const std::string& bytes) {
        long status = 0;
        if (!canal_) canal_ = CCanalCliente::Obtem(ConfiguracaoCanal::Le(), &status);
        if (!canal_) return status;
        vbcanal::Quadro resposta;
        status = canal_->Chama(numero, bytes, &resposta);
        if (status != 0) return status;
        CQHDadosErro erro;
        if (!canal::DecodificaErro(resposta.erro(), erro)) return canal::kFalha;
        return erro.GetHr();
    }

    // Logs the demo user in; the session's token.
    static std::string Sessao(const std::string& apelido, const std::string& senha) {
        CFachadaTeste f;
        EXPECT_GE(Entra(f, apelido, senha, CPreparaDemo::kEmpresa), 0) << apelido;
        return CSessaoCanal::Token();
    }
    // The cashier's session holding the demo printer's till credential.
    static std::string SessaoDoCaixa() {
        const std::string token = Sessao("CAIXA", "CX456");
        CSessaoCanal::Define(token);
        EXPECT_EQ(CCredencialCaixa::Emite(CPreparaDemo::kSerie), 0);
        return token;
    }

    // An honest call right after: the salesperson reads the master record.
    void HonestaServida(const std::string& vendedor) {
        CSessaoCanal::Define(vendedor);
        CQHDadosMestre mestre;
        EXPECT_EQ(Status(OperacaoAcesso_LeMestre,
                         pedidos_canal::Pedido<OperacaoAcesso_LeMestre>::Com(&mestre)),
                  0)
            << "a later honest call";
    }

    // The server started again with that budget of a call on the back ends,
    // and a supervisor's export write on a thread of its own, held inside
    // the back end while this process keeps the export folder's lock.
    void PrendeUmaChamada(uint32_t orcamentoMs, CQHArqMarca* marca, std::thread* chamada,
                          long* status) {
        ASSERT_TRUE(servidor_.Para());
        ASSERT_TRUE(Registro::GravaNumero(Colmeia::Maquina, ConfiguracaoCanal::kChave,
                                          "PrazoTravaMs", orcamentoMs));
        ASSERT_TRUE(IniciaServidor());
        CSessaoCanal::Define(Sessao("SUPERVISOR", "SUP123"));
        ASSERT_EQ(marca->CriaMarca(GetDiretorioEmpresa(CPreparaDemo::kEmpresa),
                                   CServidor::MARCA_EXPORTACAO),
                  0);
        *chamada = std::thread([status, token = CSessaoCanal::Token()] {
            CSessaoCanal::Define(token);
            CFachadaTeste f;
            f.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa), false);
            CQHDadosExportacao exportacao;
            exportacao.SetTipoExportacao(0);
            uint32_t numero = 0;
            *status = f.GravaExportacao(0, &exportacao, &numero);
        });
    }

    // The company's files less the folder locks, which any call takes; a
    // file past 16 MiB (none of the demo's) by its length alone, unread.
    std::map<std::string, std::string> Dados() const {
        std::map<std::string, std::string> arquivos;
        for (const auto& e :
             std::filesystem::recursive_directory_iterator(pasta_.Arquivo("dados"))) {
            if (!e.is_regular_file() || e.path().filename().string().rfind("XXMARCA", 0) == 0)
                continue;
            if (e.file_size() > (16u << 20)) {
                arquivos[e.path().string()] = "length " + std::to_string(e.file_size());
                continue;
            }
            std::ifstream f(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << f.rdbuf();
            arquivos[e.path().string()] = bytes.str();
        }
        return arquivos;
    }

    std::unique_ptr<CInstalaRemoto> remoto_;
    std::shared_ptr<CCanalCliente> canal_;
};

using pedidos_canal::Pedido;

// Whether the back end answered the call (whatever it found).
bool Servida(long status) {
    return status != canal::kArgumentoInvalido && status != canal::kPrazoEsgotado &&
           status != canal::kServidorIndisponivel && status != canal::kAcessoNegado;
}

// A call with the dates of a period, or of one day (the first ignored).
struct ChamadaDatada {
    int32_t numero;
    const std::string* sessao;
    std::function<std::string(uint32_t inicio, uint32_t fim)> pedido;
    bool leitura;  // served at its good bounds; writes are tried out of range only
};

// A search of the period's records: its filter's first and last dates, its
// list of answers.
template <EOperacaoAcesso Op, class Filtro, class Lista>
std::string PedidoDoPeriodo(uint32_t inicio, uint32_t fim) {
    Filtro filtro{};
    filtro.DataInicial = inicio;
    filtro.DataFinal = fim;
    Lista lista{};
    return Pedido<Op>::Com(filtro, &lista);
}

// A tax file of the period of the first branch.
template <EOperacaoAcesso Op, class Parametros>
std::string PedidoDoArquivo(uint32_t inicio, uint32_t fim) {
    Parametros p{};
    p.DataInicial = inicio;
    p.DataFinal = fim;
    p.PonteiroFilial = 1;
    std::string nome;
    return Pedido<Op>::Com(&p, &nome, false);
}

// Out of their range: no calendar day, or past the window the system's
// dates live in (a 16-bit day count from 130 years back: no 9999).
constexpr uint32_t kDatasRecusadas[] = {1,          20261301,   20260230, 20250229, 20260100,
                                        99991231,   0x7FFFFFFF, 0xFFFFFFFF};
// Within it: none, the first and last days of the default walk, 29/02 of a
// leap year.
constexpr uint32_t kDatasAceitas[] = {0, 20120101, 20261231, 20240229};

std::vector<std::string> Cortes(const std::string& completo) {
    std::vector<std::string> cortes;
    const std::size_t inteiros = std::min(completo.size(), kCortes);
    for (std::size_t n = 0; n < inteiros; ++n) cortes.push_back(completo.substr(0, n));
    if (completo.size() > kCortes) {
        const std::size_t passo =
            std::max<std::size_t>(1, (completo.size() - kCortes) / kCortesEspalhados);
        for (std::size_t n = kCortes; n < completo.size(); n += passo)
            cortes.push_back(completo.substr(0, n));
    }
    return cortes;
}

TEST_F(RobustezServidor, ChamadasMalFormadasDeCadaLinhaNaoDerrubamOServidor) {
    std::string supervisor;
    {
        CFachadaTeste f;
        ASSERT_EQ(Entra(f, "SUPERVISOR", "SUP123", CPreparaDemo::kEmpresa), 0);
        supervisor = CSessaoCanal::Token();
    }
    std::mt19937 aleatorio(20261219);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> tamanho(0, 96);

    for (const std::string& token : {std::string(), supervisor}) {
        const char* quem = token.empty() ? "no session" : "supervisor";
        CSessaoCanal::Define(token);
        for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
            const std::string nome(kOperacoesAcesso[i].nome);
            SCOPED_TRACE(nome + " by " + quem);
            const std::string completo = pedidos_canal::kPadroes[i]();
            struct Variante {
                std::string bytes;
                const char* como;
            };
            std::vector<Variante> variantes;
            if (pedidos_canal::kObrigatorios[i])
                variantes.push_back({pedidos_canal::kNulos[i](), "every pointer absent"});
            for (std::string& corte : Cortes(completo)) variantes.push_back({corte, "cut"});
            // Random bytes of any length but the request's own: a request
            // of numbers alone would decode at its length, and run.
            for (int k = 0; k < kAleatorios; ++k) {
                std::size_t n = static_cast<std::size_t>(tamanho(aleatorio));
                if (n == completo.size()) ++n;
                std::string bytes(n, '\0');
                for (char& c : bytes) c = static_cast<char>(byte(aleatorio));
                variantes.push_back({bytes, "random"});
            }

            const std::map<std::string, std::string> antes = Arquivos();
            bool algumaFeita = false;
            for (const Variante& v : variantes) {
                const Resultado r = Chama(i, v.bytes);
                ASSERT_NE(r, Resultado::SemResposta)
                    << v.como << ", " << v.bytes.size() << " bytes: the server did not answer";
                // A cut request never decodes; random bytes may, by chance.
                if (std::string(v.como) != "random") {
                    EXPECT_EQ(r, Resultado::Recusada)
                        << v.como << ", " << v.bytes.size() << " bytes";
                }
                algumaFeita = algumaFeita || r == Resultado::Feita;
            }
            ASSERT_TRUE(MesmoProcesso()) << "the server's process ended";
            if (!algumaFeita) {
                EXPECT_TRUE(Arquivos() == antes) << "a refused call changed the company's files";
            }
        }
    }
}

// One argument of a request with every plain number at a bound (a count, a
// record number, a key, a date, a detail); records and lists as the default
// request has them.
template <class T>
struct NoLimite {
    using V = std::remove_cv_t<std::remove_pointer_t<std::remove_cvref_t<T>>>;
    explicit NoLimite(uint64_t limite) : limite(limite) { pedidos_canal::NomeiaImpressoraA(valor); }
    uint64_t limite;
    V valor{};
    T Argumento() {
        if constexpr (std::is_pointer_v<T>) {
            return &valor;
        } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
            return static_cast<V>(limite);
        } else {
            return valor;
        }
    }
};

template <class... Ps>
struct CodificadorNoLimite {
    template <class... T>
    static std::string Com(uint64_t limite) {
        // An array's count is its own: the channel checks it against the
        // array, and a count past it would read past the array here.
        if constexpr (!canal::OperacaoTransmissivel<Ps...>() ||
                      (canal::EhArrayEntrada<std::remove_cvref_t<T>>() || ...)) {
            return std::string();
        } else {
            std::tuple<NoLimite<T>...> argumentos{NoLimite<T>(limite)...};
            CEscritorCanal w;
            std::apply([&](auto&... a) { canal::CodificaPedido<Ps...>(w, a.Argumento()...); },
                       argumentos);
            return w.Saida();
        }
    }
};

using GeradorNoLimite = std::string (*)(uint64_t);
constexpr GeradorNoLimite kNoLimite[] = {
#define QH_OP(Nome, Servidor, AvisoLocal, AvisoRemoto, ...)                         \
    &CodificadorNoLimite<QH_CANAL_PARAMETROS(__VA_ARGS__)>::template Com<QH_TIPOS( \
        __VA_ARGS__)>,
#include "vbnucleo/acesso/OperacoesAcesso.def"
#undef QH_OP
};

// Every row with its plain numbers at 1, 0x7FFFFFFF and 0xFFFFFFFF, as a
// salesperson, the till and the supervisor: every call is answered, the
// process stays, a later honest call is served, and no file of the company
// grows past what a few records fill.
TEST_F(RobustezServidor, CadaLinhaComSeusNumerosNosLimites) {
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    const std::string supervisor = Sessao("SUPERVISOR", "SUP123");
    const std::string caixa = SessaoDoCaixa();
    int chamadas = 0;
    for (const std::string* sessao : {&vendedor, &caixa, &supervisor}) {
        for (int i = 0; i < QuantidadeOperacoesAcesso; ++i) {
            if (i == OperacaoAcesso_FazLogin ||
                kOperacoesAcesso[i].servidor == EServidorAcesso::Gerador)
                continue;
            for (const uint64_t limite :
                 {uint64_t{1}, uint64_t{0x7FFFFFFF}, uint64_t{0xFFFFFFFF}}) {
                const std::string pedido = kNoLimite[i](limite);
                if (pedido.empty()) continue;
                SCOPED_TRACE(std::string(kOperacoesAcesso[i].nome) + " at " +
                             std::to_string(limite));
                CSessaoCanal::Define(*sessao);
                ASSERT_NE(Chama(i, pedido), Resultado::SemResposta) << "the server did not answer";
                ASSERT_TRUE(MesmoProcesso());
                ++chamadas;
            }
        }
        HonestaServida(vendedor);
    }
    // Every row but the array reads' (their counts are the arrays').
    EXPECT_GT(chamadas, 3 * 3 * (QuantidadeOperacoesAcesso - 20));
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(pasta_.Arquivo("dados"))) {
        if (e.is_regular_file()) EXPECT_LT(e.file_size(), 64u << 20) << e.path();
    }
    CCredencialCaixa::Apaga();
}

// The faults: BuscaPonteirosTrocaOperador with the final date 0xFFFFFFFF
// (and every other search by day, open to any session) never answered and
// held every other call; 31/12/9999 held the lock for many seconds. Every
// date of a call is checked where it enters: out of its range it is
// refused at once, the files unchanged, and the next honest call served;
// within it, an inverted range included, the call is served.
TEST_F(RobustezServidor, DatasForaDoCalendarioSaoRecusadasNaEntrada) {
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    const std::string supervisor = Sessao("SUPERVISOR", "SUP123");
    const std::string caixa = SessaoDoCaixa();

    using Chaves = _REG_QH_LISTA_CHAVE_COMPOSTAPS;
    using Troca = _REG_QH_FILTRO_TROCA_OPERADORPS;
    using Mapa = _REG_QH_FILTRO_MAPA_RESUMOPS;
    const std::vector<ChamadaDatada> chamadas = {
        {OperacaoAcesso_BuscaPonteirosTrocaOperador, &vendedor,
         &PedidoDoPeriodo<OperacaoAcesso_BuscaPonteirosTrocaOperador, Troca, Chaves>, true},
        {OperacaoAcesso_BuscaTrocaOperador, &vendedor,
         &PedidoDoPeriodo<OperacaoAcesso_BuscaTrocaOperador, Troca, T_Lista<CQHDadosTrocaOperador>>,
         true},
        {OperacaoAcesso_BuscaLogCOO, &vendedor,
         &PedidoDoPeriodo<OperacaoAcesso_BuscaLogCOO, _REG_QH_FILTRO_LOG_COOPS,
                          T_Lista<CQHDadosControleEmissorECF>>,
         true},
        {OperacaoAcesso_BuscaPonteirosMapaResumo, &vendedor,
         &PedidoDoPeriodo<OperacaoAcesso_BuscaPonteirosMapaResumo, Mapa, Chaves>, true},
        {OperacaoAcesso_BuscaMapaResumo, &vendedor,
         &PedidoDoPeriodo<OperacaoAcesso_BuscaMapaResumo, Mapa, T_Lista<CQHDadosMapaResumo>>, true},
        {OperacaoAcesso_BuscaListaMovimentoCaixa, &vendedor,
         &PedidoDoPeriodo<OperacaoAcesso_BuscaListaMovimentoCaixa,
                          _REG_QH_FILTRO_CUPOM_MOVIMENTO_CAIXAPS,
                          T_Lista<CQHDadosCupomMovimentoCaixa>>,
         true},
        {OperacaoAcesso_BuscaPonteirosCupomFiscal, &vendedor,
         [](uint32_t i, uint32_t f) {
             _REG_QH_FILTRO_CUPOMPS filtro{};
             filtro.DataMovimentacaoInicial = i;
             filtro.DataMovimentacaoFinal = f;
             _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
             return Pedido<OperacaoAcesso_BuscaPonteirosCupomFiscal>::Com(filtro, &posicoes);
         },
         true},
        {OperacaoAcesso_LeUltimoCupomFiscal, &vendedor,
         [](uint32_t, uint32_t f) {
             CQHDadosCupom cupom;
             return Pedido<OperacaoAcesso_LeUltimoCupomFiscal>::Com(uint32_t{1}, f, &cupom,
                                                                    uint32_t{0});
         },
         true},
        {OperacaoAcesso_GerarArquivoConvenio5795, &vendedor,
         &PedidoDoArquivo<OperacaoAcesso_GerarArquivoConvenio5795,
                          _REG_QH_PARAMETROS_CONVENIO_5795PS>,
         false},
        {OperacaoAcesso_GeraIntegracaoMapaResumo, &supervisor,
         [](uint32_t i, uint32_t f) {
             _REG_QH_INTEGRACAO_MAPA_RESUMOPS integracao{};
             integracao.DataInicial = i;
             integracao.DataFinal = f;
             _REG_QH_LISTA_INTEGRACAO_ERROPS erros{};
             return Pedido<OperacaoAcesso_GeraIntegracaoMapaResumo>::Com(&integracao, &erros);
         },
         false},
        {OperacaoAcesso_GerarArquivoCotepe0908, &supervisor,
         &PedidoDoArquivo<OperacaoAcesso_GerarArquivoCotepe0908, _REG_QH_PARAMETROS_COTEPE_0908PS>,
         false},
        {OperacaoAcesso_BuscaNumeroRelatorioMap, &supervisor,
         [](uint32_t, uint32_t f) {
             _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle{};
             controle.DataMovimentacao = f;
             controle.PonteiroFilial = 1;
             return Pedido<OperacaoAcesso_BuscaNumeroRelatorioMap>::Com(&controle);
         },
         false},
        {OperacaoAcesso_GravaTrocaOperador, &caixa,
         [](uint32_t, uint32_t f) {
             CQHDadosTrocaOperador registro;
             registro.SetPonteiroECF(1);
             registro.SetDataTroca(f);
             uint64_t gravada = 0;
             return Pedido<OperacaoAcesso_GravaTrocaOperador>::Com(uint64_t{0}, &registro,
                                                                   &gravada);
         },
         false},
        {OperacaoAcesso_GravaCupomFiscal, &caixa,
         [](uint32_t, uint32_t f) {
             CQHDadosCupom cupom;
             cupom.SetPonteiroFilial(1);
             cupom.SetPonteiroEmissorECF(1);
             cupom.SetNumeroCOO(4245);
             cupom.SetDataEmissao(f);
             cupom.SetDataMovimentacao(f);
             return Pedido<OperacaoAcesso_GravaCupomFiscal>::Com(&cupom);
         },
         false},
    };

    for (const ChamadaDatada& c : chamadas) {
        SCOPED_TRACE(kOperacoesAcesso[c.numero].nome);
        CSessaoCanal::Define(*c.sessao);
        if (c.leitura) {
            for (const uint32_t d : kDatasAceitas)
                EXPECT_TRUE(Servida(Status(c.numero, c.pedido(d == 0 ? 0 : 20120101, d)))) << d;
            EXPECT_TRUE(Servida(Status(c.numero, c.pedido(20261231, 20120101))))
                << "an inverted range";
        }
        // A call of one day ignores the first date.
        const bool periodo = c.pedido(20260101, 0) != c.pedido(20260102, 0);
        const std::map<std::string, std::string> antes = Dados();
        for (const uint32_t d : kDatasRecusadas) {
            CSessaoCanal::Define(*c.sessao);
            EXPECT_EQ(Status(c.numero, c.pedido(20260101, d)), canal::kArgumentoInvalido)
                << "final date " << d;
            if (periodo) {
                CSessaoCanal::Define(*c.sessao);
                EXPECT_EQ(Status(c.numero, c.pedido(d, 0)), canal::kArgumentoInvalido)
                    << "first date " << d;
            }
            ASSERT_TRUE(MesmoProcesso());
        }
        HonestaServida(vendedor);
        EXPECT_TRUE(Dados() == antes) << "a refused call changed the company's files";
    }
    // A form of no day is none either: refused by the map's server, making
    // no undated files.
    CSessaoCanal::Define(supervisor);
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS controle{};
    controle.PonteiroFilial = 1;
    const std::map<std::string, std::string> antes = Dados();
    EXPECT_EQ(Status(OperacaoAcesso_BuscaNumeroRelatorioMap,
                     Pedido<OperacaoAcesso_BuscaNumeroRelatorioMap>::Com(&controle)),
              canal::kArgumentoInvalido);
    EXPECT_TRUE(Dados() == antes) << "undated map files";
    CCredencialCaixa::Apaga();
}

// The fault: AtualizaStatusIntegracaoMapaResumo with a count of 38400 and
// one record killed the server (its back end read 38400 records). A count
// beside one record counts that record at most.
TEST_F(RobustezServidor, UmaContagemMaiorQueOsRegistrosEnviadosERecusada) {
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    CSessaoCanal::Define(Sessao("SUPERVISOR", "SUP123"));
    _REG_QH_MAPA_RESUMO_STATUS_INTEGRACAOPS mapa{};
    _REG_QH_CUPOM_FISCAL_STATUS_INTEGRACAOPS cupom{};
    for (const uint32_t quantidade : {2u, 38400u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(quantidade);
        EXPECT_EQ(Status(OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo,
                         Pedido<OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo>::Com(
                             quantidade, &mapa)),
                  canal::kArgumentoInvalido);
        EXPECT_EQ(Status(OperacaoAcesso_AtualizaStatusIntegracaoCupomFiscal,
                         Pedido<OperacaoAcesso_AtualizaStatusIntegracaoCupomFiscal>::Com(
                             quantidade, &cupom)),
                  canal::kArgumentoInvalido);
        ASSERT_TRUE(MesmoProcesso());
    }
    // The one record's count is answered by the back end (no such map).
    const std::map<std::string, std::string> antes = Dados();
    mapa.ChaveCompostaMapaResumo = CQHChaveComposta::CreateChaveComposta(TipoChaveDiaria, 0,
                                                                         20260105, 1);
    const long um = Status(OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo,
                           Pedido<OperacaoAcesso_AtualizaStatusIntegracaoMapaResumo>::Com(
                               uint32_t{1}, &mapa));
    EXPECT_TRUE(Servida(um)) << um;
    EXPECT_TRUE(Dados() == antes) << "a status of no map made its day's files";
    ASSERT_TRUE(MesmoProcesso());
    HonestaServida(vendedor);
}

// The faults: a salesperson's BuscaMonitoramentoSincronizacao made
// QHSINCRO.DAT, and a till's undated coupon, refused, left a QHCXPE.DAT. A
// read and a refused write leave the company's files as they were.
TEST_F(RobustezServidor, LeiturasEGravacoesRecusadasNaoFazemArquivos) {
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    const std::string caixa = SessaoDoCaixa();
    const std::map<std::string, std::string> antes = Dados();
    CSessaoCanal::Define(vendedor);
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS filtro{};
    T_Lista<CQHDadosMonitoramentoSincronizacao> lista;
    EXPECT_TRUE(Servida(
        Status(OperacaoAcesso_BuscaMonitoramentoSincronizacao,
               Pedido<OperacaoAcesso_BuscaMonitoramentoSincronizacao>::Com(filtro, &lista))));
    CSessaoCanal::Define(caixa);
    CQHDadosCupom cupom;
    cupom.SetPonteiroFilial(1);
    cupom.SetPonteiroEmissorECF(1);
    cupom.SetNumeroCOO(4246);
    EXPECT_LT(Status(OperacaoAcesso_GravaCupomFiscal,
                     Pedido<OperacaoAcesso_GravaCupomFiscal>::Com(&cupom)),
              0)
        << "an undated coupon";
    const std::map<std::string, std::string> depois = Dados();
    for (const auto& [caminho, bytes] : depois)
        EXPECT_TRUE(antes.count(caminho) != 0 && antes.at(caminho) == bytes) << caminho;
    EXPECT_EQ(depois.size(), antes.size());
    CCredencialCaixa::Apaga();
}

// The fault: GravaExportacao at number 0x7FFFFFFF answered success and left
// a 584 GB sparse QHEXPCAB.DAT, whose every plain read then held the
// server. A number names a stored export or is refused; the file holds only
// what its records fill.
TEST_F(RobustezServidor, UmNumeroDeRegistroForaDoArquivoERecusado) {
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    CSessaoCanal::Define(Sessao("SUPERVISOR", "SUP123"));
    CQHDadosExportacao exportacao;
    exportacao.SetTipoExportacao(0);
    exportacao.SetCodigo("BAL");
    exportacao.SetNome("Balanca");
    const auto grava = [&](uint32_t numero) {
        return Status(OperacaoAcesso_GravaExportacao,
                      Pedido<OperacaoAcesso_GravaExportacao>::Com(numero, &exportacao, &numero));
    };
    // A new export: the last of the file.
    uint32_t ultima = 0;
    {
        CFachadaTeste f;
        f.Inicializa(DadosInicializa(CPreparaDemo::kEmpresa), false);
        ASSERT_GE(f.GravaExportacao(0, &exportacao, &ultima), 0);
    }
    ASSERT_NE(ultima, 0u);
    const std::map<std::string, std::string> antes = Dados();
    for (const uint32_t numero : {ultima + 1, ultima + 1000, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        // Stops at the first accepted: it would leave a file of its number's size.
        ASSERT_EQ(grava(numero), QH_E_REGISTRO_INVALIDO) << numero;
        ASSERT_TRUE(MesmoProcesso());
    }
    EXPECT_TRUE(Dados() == antes) << "a refused write changed the company's files";
    EXPECT_GE(grava(ultima), 0) << "the stored export, rewritten";
    // What the export screen sends, served at once.
    CSessaoCanal::Define(vendedor);
    _REG_QH_FILTRO_EXPORTACAOPS filtro{};
    _REG_QH_PONTEIROSPS ponteiros{};
    EXPECT_GE(Status(OperacaoAcesso_BuscaPonteirosExportacao,
                     Pedido<OperacaoAcesso_BuscaPonteirosExportacao>::Com(filtro, &ponteiros)),
              0);
    for (const auto& e :
         std::filesystem::recursive_directory_iterator(pasta_.Arquivo("dados"))) {
        if (e.path().filename() == "QHEXPCAB.DAT") {
            EXPECT_EQ(e.file_size(), (ultima + 1) * sizeof(REG_QH_EXPORTACAO))
                << "its header and exports only";
        }
    }
}

// The fault: a till's GravaTrocaOperador with an absurd key answered
// success and made 1.7 GB sparse QHTRO files, from which a later search built
// a 256 MiB answer. A key names a stored record of its day or is refused.
TEST_F(RobustezServidor, UmaChaveForaDoArquivoDoDiaERecusada) {
    const std::string vendedor = Sessao("VENDEDOR", "VD789");
    CSessaoCanal::Define(SessaoDoCaixa());
    constexpr uint32_t kDia = 20260105;
    const auto chave = [](uint32_t dia, uint64_t posicao) {
        return CQHChaveComposta::CreateChaveComposta(
            TipoChaveDiaria, CServidorMestre::kModuloTrocaOperador, dia, posicao);
    };
    const auto grava = [&](uint64_t c) {
        CQHDadosTrocaOperador troca;
        troca.SetPonteiroECF(1);
        troca.SetDataTroca(kDia);
        troca.SetHoraTroca(80000);
        uint64_t gravada = 0;
        return Status(OperacaoAcesso_GravaTrocaOperador,
                      Pedido<OperacaoAcesso_GravaTrocaOperador>::Com(c, &troca, &gravada));
    };
    std::map<std::string, std::string> antes = Dados();
    EXPECT_EQ(grava(chave(kDia, 1)), QH_E_REGISTRO_INVALIDO) << "a day without records";
    EXPECT_TRUE(Dados() == antes) << "the day's files were made";
    ASSERT_GE(grava(0), 0) << "an operator change of the day";
    antes = Dados();
    for (const uint64_t posicao : {uint64_t{2}, uint64_t{1000}, uint64_t{0xFFFFFF}}) {
        ASSERT_EQ(grava(chave(kDia, posicao)), QH_E_REGISTRO_INVALIDO) << posicao;
        ASSERT_TRUE(MesmoProcesso());
    }
    // A key of no day the window holds is refused where it enters.
    for (const uint32_t dia : {20261301u, 99991231u})
        EXPECT_EQ(grava(chave(dia, 1)), canal::kArgumentoInvalido) << dia;
    EXPECT_EQ(grava(0xFFFFFFFFFFFFFFFFull), canal::kArgumentoInvalido);
    EXPECT_TRUE(Dados() == antes) << "a refused write changed the company's files";
    EXPECT_GE(grava(chave(kDia, 1)), 0) << "the stored record, rewritten";
    HonestaServida(vendedor);
    CCredencialCaixa::Apaga();
}

// The fault: a call held the server's one lock for as long as its walk
// lasted (12 to 22 s for a plausible 31/12/9999), so every other call
// waited. A call runs on the back ends within a small budget: held inside
// the back end past it (a folder lock another process keeps), it is ended
// with an error, and the calls behind it are served while it would still
// have been waiting.
TEST_F(RobustezServidor, UmaChamadaAlemDoOrcamentoEEncerradaEAsOutrasSeguem) {
    CQHArqMarca marca;
    long presa = 0;
    std::thread chamada;
    ASSERT_NO_FATAL_FAILURE(PrendeUmaChamada(300, &marca, &chamada, &presa));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The lock is still held: the call behind is served once the held one
    // has been ended.
    CQHDadosMestre mestre;
    EXPECT_EQ(Status(OperacaoAcesso_LeMestre, Pedido<OperacaoAcesso_LeMestre>::Com(&mestre)), 0);
    chamada.join();
    EXPECT_EQ(presa, canal::kPrazoEsgotado) << "the held call ended with an error";
    marca.LiberaMarca();
}

// The fault: SIGTERM did not end a server whose call held on (there: a walk
// that never ended); the site's stop hung. A call held inside the back end
// on purpose (a folder lock another process keeps, which the server would
// wait for long past the budget of the test's settings) does not hold the
// stop: the server ends within a few seconds, and the next start serves.
TEST_F(RobustezServidor, SIGTERMEncerraOServidorComUmaChamadaPresa) {
    // A budget longer than the lock's own wait: only the stop ends the call.
    CQHArqMarca marca;
    long presa = 0;
    std::thread chamada;
    ASSERT_NO_FATAL_FAILURE(PrendeUmaChamada(600000, &marca, &chamada, &presa));
    // Time for the call to reach the lock's wait.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(servidor_.ParaDentroDe(8000)) << "SIGTERM did not end the server in time";
    chamada.join();
    EXPECT_LT(presa, 0) << "the held call was not stored";
    marca.LiberaMarca();
    canal_.reset();
    ASSERT_TRUE(IniciaServidor());
    HonestaServida(Sessao("VENDEDOR", "VD789"));
}

}  // namespace
