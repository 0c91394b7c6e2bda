// Sale engine: CPU per item sold through the coupon engine, over the software
// printer and the recovery file, with 100,000 products read from a local ERP
// base on disk (the product files and the price table, one item a product,
// that the master-data server reads; the other records come from the
// in-memory test back end), at coupon sizes 1, 100 and 500 items. The
// printer stand-in runs in this process: its own CPU time is measured around
// each command (the fault points it announces) and taken off. Apart, the
// CPU of the recovery-file rewrite at each coupon size, per item over the
// coupon, which is its share of the engine's figure.
//
// Run by hand: bench_venda [products, default 100000]. Folders live under
// TMPDIR and are removed at exit; the printer syncs its state file after
// every command, so TMPDIR=/dev/shm keeps the wall time short (CPU time is
// what is reported either way). Goals: at most 1 ms of engine CPU per item at
// 100 items, 1.5 ms at 500.

#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/PontosFalha.h"
#include "plataforma/Registro.h"
#include "simuladores/ecf/ConfiguracaoDriver.h"
#include "test/support/AcessoVendaTeste.h"
#include "test/support/EscritorCadastrosVelmo.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosConfiguracoes.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosInicializa.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

constexpr const char* kSerie = ConfiguracaoDriver::kSeriePadrao;
constexpr const char* kEmpresa = "EMP01";
constexpr uint32_t kFilial = 1, kEmissor = 7, kUnidade = 1, kCondicao = 11, kTabela = 10;
// Products are the key positions 1..n of the product key file.
constexpr uint32_t kPrimeiroProduto = 1;

CY V(int64_t centesimos) { return CyDe(centesimos * 100); }

double CpuProcesso() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU spent inside printer commands, from the command's start to the point
// where the printer kept its result.
double g_cpuImpressora = 0;
double g_inicioComando = 0;
bool ObservaImpressora(pontosfalha::Ponto ponto, const char*) {
    if (ponto == pontosfalha::Ponto::ComandoImpressora) g_inicioComando = CpuProcesso();
    if (ponto == pontosfalha::Ponto::ComandoFeito)
        g_cpuImpressora += CpuProcesso() - g_inicioComando;
    return true;
}

class Pasta {
public:
    Pasta() {
        const char* base = getenv("TMPDIR");
        std::string modelo = std::string(base && *base ? base : "/tmp") + "/vbqh_venda_XXXXXX";
        if (!mkdtemp(modelo.data())) std::abort();
        caminho_ = modelo;
    }
    ~Pasta() {
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};

class Motor : public CQHControleEmissaoCupomFiscal {
public:
    using CQHControleEmissaoCupomFiscal::GravarXML;
};

void Configura(const Pasta& pasta) {
    setenv("VB_REGISTRY", pasta.Caminho().c_str(), 1);
    std::ifstream origem(std::string(VB_SOURCE_DIR) + "/vbnucleo/tef/dados_teste/complemento.bin",
                         std::ios::binary);
    const std::string complemento = pasta.Arquivo("complemento.bin");
    std::ofstream(complemento, std::ios::binary | std::ios::trunc) << origem.rdbuf();
    ::chmod(complemento.c_str(), 0600);
    Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, kValorArquivoComplementoMD5,
                         complemento);
    Registro::GravaTexto(Colmeia::Maquina, kChaveRegistroAssinatura, "Path", pasta.Caminho());
    Registro::GravaTexto(Colmeia::Maquina,
                         std::string("Software\\ZV Revevuvo\\Empresas\\") + kEmpresa, "QH",
                         pasta.Arquivo("dados"));
    Registro::GravaTexto(Colmeia::Maquina, ConfiguracaoDriver::kChaveSimulador, "Pasta",
                         pasta.Arquivo("ecf"));
    ConfiguracaoDriver::GravaFabricante(1);
    ConfiguracaoDriver::GravaNumeroSerie(kSerie);
}

// The company base: this build's version file, a zeroed master record and n
// products of one key and one code each, taxed as the printer's rate "01".
void GravaBase(const std::string& pasta, uint32_t n) {
    std::filesystem::create_directories(pasta);
    REG_QH_VERSAO v{};
    v.DataCriacao = 20120101;
    v.VersaoECF = kVersaoBaseDados;
    std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
    std::ofstream(pasta + "/QHVERSAO.DAT", std::ios::binary)
        .write(reinterpret_cast<const char*>(&v), sizeof v);
    std::ofstream(pasta + "/QHMESTRE.DAT", std::ios::binary) << std::string(512, '\0');
    namespace ev = escritor_velmo;
    ev::Produtos p;
    p.produtos.reserve(n);
    for (uint32_t i = 1; i <= n; ++i) {
        ev::Produto pr;
        pr.velmo = i;
        pr.valor = 19900;
        pr.unidade = kUnidade;
        pr.nome = "PRODUTO " + std::to_string(i);
        pr.codigoVelmo = std::to_string(7891000000000ull + i);
        ev::Icms icms;
        icms.aliquota = V(1800).int64;
        icms.cst = "000";
        icms.situacao = 'T';
        pr.icms = {icms};
        p.produtos.push_back(pr);
        ev::Chave c;
        c.produto = i;
        c.velmo = i;
        p.chaves.push_back(c);
        p.codigos.push_back({i, "P" + std::to_string(i), 1});
    }
    ev::GravaProdutos(pasta, p);
    // The master's table (kTabela) prices every product, in the ERP's order.
    std::vector<ev::TabelaPreco> tabelas(kTabela);
    for (uint32_t t = 0; t < kTabela; ++t) tabelas[t].codigo = std::to_string(t + 1);
    ev::TabelaPreco& tabela = tabelas[kTabela - 1];
    tabela.itens.reserve(n);
    for (uint32_t i = 1; i <= n; ++i) {
        ev::ItemPreco item;
        item.preco = 19900;
        item.chave = item.produtoVelmo = i;
        tabela.itens.push_back(item);
    }
    ev::GravaTabelasPreco(pasta, tabelas);
}

// The test back end with the product reads answered by the master-data
// server over the base on disk.
class CAcessoVendaBaseLocal : public CQHAcessoVendaTeste {
public:
    CAcessoVendaBaseLocal(std::shared_ptr<CDadosAcessoTeste> dados,
                          std::shared_ptr<CDiarioAcessoVenda> diario, CServidorConexaoVelmo* base)
        : CQHAcessoVendaTeste(std::move(dados), std::move(diario)), m_base(base) {}
    int LeProdutoServico(uint32_t numero, CQHDadosProdutoServico* produto, uint16_t detalhe,
                         CQHDadosErro* erro) override {
        produto->Limpar();
        if (erro) erro->Limpar();
        _REG_QH_PRODUTO_SERVICOPS ps{};
        const long status = m_base->LeProdutoServico(numero, &ps, detalhe);
        if (status >= 0) produto->CopiarDe(&ps);
        LiberaProdutoServico(&ps, false);
        return status >= 0 ? 1 : Falha(erro, status, EServidorAcesso::Velmo);
    }
    // The price from the base's price table, as the till's local base gives it.
    int GetPrecoUnitarioVenda(uint32_t filial, uint32_t produto, uint32_t tabelaPreco,
                              CQHDadosTabelaPrecoValor* valor, CQHDadosErro* erro) override {
        valor->Limpar();
        if (erro) erro->Limpar();
        _REG_QH_TABELA_PRECO_VALORPS ps{};
        const long status =
            m_base->GetPrecoUnitarioVenda(filial, produto, tabelaPreco, &ps, nullptr);
        if (status >= 0) valor->CopiarDe(&ps);
        return status >= 0 ? 1 : Falha(erro, status, EServidorAcesso::Velmo);
    }

private:
    CServidorConexaoVelmo* m_base;
};

void Dados(CDadosAcessoTeste& dados) {
    CQHDadosEmissorECF emissor;
    emissor.SetNumeroSerial(kSerie);
    emissor.SetPonteiroECF(kEmissor);
    emissor.SetPonteiroFilial(kFilial);
    CQHDadosEmissorECFAliquota icms;
    icms.SetTipoAliquota(0);
    icms.SetAliquota(V(1800));
    icms.SetCodigoAliquota("01");
    emissor.AdicionaAliquota(icms);
    dados.DefineRegistroCodigo(kSerie, emissor);
    dados.DefineRegistro(kEmissor, emissor);
    CQHDadosMestre mestre;
    mestre.SetPonteiroCondicaoPagto(kCondicao);
    mestre.SetPonteiroTabPrecoProduto(kTabela);
    mestre.SetPonteiroTabPrecoServico(kTabela);
    dados.DefineRegistro(0u, mestre);
    dados.DefineRegistro(kFilial, CQHDadosMestreFilial());
    CQHDadosFilial filial;
    filial.SetPonteiroFilial(kFilial);
    filial.SetEstado("SP");
    filial.SetCnpjCpf("12.345.678/0001-95");
    filial.SetCodigoCFOPMercadoria("5102");
    filial.SetPonteiroVelmoCFOPMercadoria(5102);
    filial.SetCodigoCFOPProduto("5101");
    filial.SetPonteiroVelmoCFOPProduto(5101);
    dados.DefineRegistro(kFilial, filial);
    CQHDadosUnidadeMedida unidade;
    unidade.SetCodigo("UN");
    unidade.SetCasasDecimais(2);
    dados.DefineRegistro(kUnidade, unidade);
    CQHDadosTabelaPrecoValor preco;
    preco.SetVlrUnitarioAplicado(V(199));
    dados.DefineRegistro(kFilial, preco);
    CQHDadosFormaPagto dinheiro;
    dinheiro.SetPonteiroFormaPagto(1);
    dinheiro.SetTipoPagamento(1);
    dinheiro.SetDescricao("Dinheiro");
    dados.DefineRegistro(1u, dinheiro);
    CQHDadosCondicaoPagto condicao;
    condicao.SetPonteiroCondicaoPagto(kCondicao);
    CQHDadosCondicaoPagtoParcela parcela;
    parcela.SetPercentualParcela(V(10000));
    condicao.AdicionaParcela(parcela);
    condicao.SetPossuiEntrada(1);
    dados.DefineRegistro(kCondicao, condicao);
    dados.DefineRegistro(0u, CQHDadosConfiguracoes());
    CQHDadosControleEmissorECF c;
    c.SetNumeroSerial(kSerie);
    dados.DefineRegistroCodigo(kSerie, c);
}

bool AbreDia(CDadosAcessoTeste& dados) {
    CQHAcessoECF acesso;
    acesso.SetBaseLocal(true);
    if (acesso.Inicializa(kEmpresa, 1, 1) != 0 || !acesso.InicializaAcesso(true, false) ||
        acesso.ValidaNumeroSeriePAF(kSerie) != 1 ||
        !acesso.GetConexaoImpressora()->AberturaDoDia(CY{}, "Dinheiro") ||
        !acesso.GravaLogOperacao(1)) {
        return false;
    }
    CQHDadosControleEmissorECF log = dados.Gravados<CQHDadosControleEmissorECF>().back();
    dados.DefineRegistro(1u, log);
    // The printer's last coupon as the base knows it.
    CQHDadosCupom anterior;
    anterior.SetPonteiroEmissorECF(kEmissor);
    anterior.SetNumeroCOO(log.GetNumeroCOO());
    anterior.SetSituacao(CQHDadosCupom::kSituacaoEmitido);
    dados.DefineRegistro(kEmissor, anterior);
    return true;
}

struct Medida {
    double motor = 0;       // engine CPU, printer taken off
    double impressora = 0;  // printer stand-in CPU
    long itens = 0;
};

// Sells `cupons` coupons of `tamanho` random products each; each coupon is
// cancelled afterwards, outside the measure.
Medida Vende(Motor& motor, uint32_t produtos, int tamanho, int cupons, std::mt19937& aleatorio) {
    Medida m;
    std::uniform_int_distribution<uint32_t> escolhe(0, produtos - 1);
    for (int c = 0; c < cupons; ++c) {
        for (int i = 0; i < tamanho; ++i) {
            CQHDadosCupomItem item;
            item.SetTipoProdutoServico('P');
            item.SetPonteiroProdutoServicoChave(kPrimeiroProduto + escolhe(aleatorio));
            item.SetQuantidade(V(100));
            item.SetVlrUnitario(V(199));
            g_cpuImpressora = 0;
            const double antes = CpuProcesso();
            const bool ok = motor.VenderItem(&item, true);
            const double total = CpuProcesso() - antes;
            if (!ok) {
                std::fprintf(stderr, "sale refused: %u\n",
                             motor.GetConexoes()->GetUltimoErro()->GetCodigoErro());
                std::exit(1);
            }
            m.motor += total - g_cpuImpressora;
            m.impressora += g_cpuImpressora;
            ++m.itens;
        }
        if (!motor.CancelarCupomFiscal() || !motor.CarregarDadosInicializacao()) {
            std::fprintf(stderr, "could not cancel the coupon: %u\n",
                         motor.GetConexoes()->GetUltimoErro()->GetCodigoErro());
            std::exit(1);
        }
    }
    return m;
}

// CPU of the recovery-file rewrites a coupon of `tamanho` items costs per
// item: each item rewrites the file at the coupon's size so far; that cost
// is sampled at five sizes and averaged over the coupon (trapezoids). Also
// the cost of one rewrite at the full size. The samples repeat the engine's
// write with nothing changed: the digest, the assembly and the file write,
// without the print of the new item.
struct Regravacoes {
    double porItem = 0, cheio = 0;
};
Regravacoes Regravacao(Motor& motor, uint32_t produtos, int tamanho, std::mt19937& aleatorio) {
    std::uniform_int_distribution<uint32_t> escolhe(0, produtos - 1);
    constexpr int kVezes = 5;
    std::vector<std::pair<int, double>> amostras;
    const int pontos[] = {1, tamanho / 4, tamanho / 2, 3 * tamanho / 4, tamanho};
    for (int i = 1; i <= tamanho; ++i) {
        CQHDadosCupomItem item;
        item.SetTipoProdutoServico('P');
        item.SetPonteiroProdutoServicoChave(kPrimeiroProduto + escolhe(aleatorio));
        item.SetQuantidade(V(100));
        item.SetVlrUnitario(V(199));
        motor.VenderItem(&item, true);
        bool amostra = false;
        for (int p : pontos) {
            amostra = amostra || (p == i && (amostras.empty() || amostras.back().first != i));
        }
        if (!amostra) continue;
        const double antes = CpuProcesso();
        for (int v = 0; v < kVezes; ++v) motor.GravarXML();
        amostras.push_back({i, (CpuProcesso() - antes) / kVezes});
    }
    Regravacoes r;
    r.cheio = amostras.back().second;
    // The sum over the sizes 1..tamanho: the first, then trapezoids.
    double area = amostras.front().second;
    for (size_t i = 1; i < amostras.size(); ++i) {
        area += (amostras[i].first - amostras[i - 1].first) *
                (amostras[i].second + amostras[i - 1].second) / 2;
    }
    r.porItem = area / tamanho;
    motor.CancelarCupomFiscal();
    motor.CarregarDadosInicializacao();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t produtos =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000u;
    if (produtos == 0) return 2;
    Pasta pasta;
    Configura(pasta);
    CInstalaAcessoVendaTeste instala;
    Dados(instala.Dados());
    GravaBase(pasta.Arquivo("dados"), produtos);
    CServidorConexaoVelmo base;
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(kEmpresa);
    inicializa.SetUsuario(1);
    inicializa.SetNumeroSessao(1);
    if (base.Inicializa(inicializa.GetDados()) != 0) {
        std::fprintf(stderr, "the product base did not open\n");
        return 1;
    }
    {
        auto dados = instala.PtrDados();
        auto diario = instala.PtrDiario();
        CQHAcesso::DefineFabricaBackEnd(
            [dados, diario, &base](bool local) -> std::unique_ptr<CQHAcessoBase> {
                dados->ultimoLocal = local;
                return std::make_unique<CAcessoVendaBaseLocal>(dados, *diario, &base);
            });
    }
    if (!AbreDia(instala.Dados())) {
        std::fprintf(stderr, "the printer's day could not be opened\n");
        return 1;
    }
    Motor motor;
    motor.SetBaseLocal(true);
    if (motor.Inicializa(kEmpresa, 1, 1) != 0 || !motor.CarregarDadosInicializacao()) {
        std::fprintf(stderr, "the engine did not start\n");
        return 1;
    }
    pontosfalha::DefineObservador(&ObservaImpressora);
    std::mt19937 aleatorio(20261214);
    std::printf("%u products in the local base on disk\n", produtos);
    std::printf("%-14s %8s %22s %22s\n", "coupon size", "items", "engine CPU ms/item",
                "printer CPU ms/item");
    struct Caso {
        int tamanho, cupons;
    } casos[] = {{1, 50}, {100, 3}, {500, 1}};
    for (const Caso& c : casos) {
        const Medida m = Vende(motor, produtos, c.tamanho, c.cupons, aleatorio);
        std::printf("%-14d %8ld %22.3f %22.3f\n", c.tamanho, m.itens, 1000.0 * m.motor / m.itens,
                    1000.0 * m.impressora / m.itens);
    }
    for (int tamanho : {1, 100, 500}) {
        const Regravacoes r = Regravacao(motor, produtos, tamanho, aleatorio);
        std::printf(
            "recovery-file rewrite, coupon of %d items: %.3f ms at full size, %.3f ms "
            "per item over the coupon\n",
            tamanho, 1000.0 * r.cheio, 1000.0 * r.porItem);
    }
    pontosfalha::DefineObservador(nullptr);
    return 0;
}
