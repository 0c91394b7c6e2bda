// ERP master-data server: cost of one product look-up as the sale does it
// (ExisteProdutoServico by barcode and by code, LeProdutoServico by key, with
// the sale's read flags) on a base of 100,000 products written by the test
// fixture writer (codes of types 1 and 4, one product in ten with a grade of
// three items), with the code and grade files scanned on every look-up and
// with the in-memory index.
//
// Run by hand: bench_produto [products, default 100000]. The base lives in a
// private temporary folder under TMPDIR, removed at exit; the master record
// comes from the in-memory test back end.

#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "plataforma/Registro.h"
#include "test/support/AcessoTeste.h"
#include "test/support/EscritorCadastrosVelmo.h"
#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"
#include "vbnucleo/registros/QHDadosMestre.h"

struct AcessoServidorConexaoVelmo {
    static void UsaIndice(CServidorConexaoVelmo& s, bool usa) { s.m_usaIndice = usa; }
};

namespace {

namespace ev = escritor_velmo;
using Cronometro = std::chrono::steady_clock;

class Pasta {
public:
    Pasta() {
        const char* base = getenv("TMPDIR");
        std::string modelo = std::string(base && *base ? base : "/tmp") + "/vbqh_produto_XXXXXX";
        if (!mkdtemp(modelo.data())) std::abort();
        caminho_ = modelo;
    }
    ~Pasta() {
        std::error_code ec;
        std::filesystem::remove_all(caminho_, ec);
    }
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};

void GravaVersao(const std::string& pasta) {
    REG_QH_VERSAO v{};
    v.DataCriacao = 20120101;
    v.VersaoECF = kVersaoBaseDados;
    std::memcpy(&v.VersaoMestre, kVersoesGrupo, sizeof kVersoesGrupo);
    FILE* f = fopen((pasta + "/QHVERSAO.DAT").c_str(), "wb");
    fwrite(&v, sizeof v, 1, f);
    fclose(f);
    f = fopen((pasta + "/QHMESTRE.DAT").c_str(), "wb");
    const std::string zero(512, '\0');
    fwrite(zero.data(), zero.size(), 1, f);
    fclose(f);
}

std::string Barras(uint32_t i) { return "789" + std::to_string(1000000000 + i); }
std::string Codigo(uint32_t i) { return "P" + std::to_string(i); }

// n products; every tenth has a grade of three items and three keys.
uint32_t GravaBase(const std::string& pasta, uint32_t n) {
    ev::Produtos p;
    p.produtos.reserve(n);
    for (uint32_t i = 1; i <= n; ++i) {
        ev::Produto pr;
        pr.velmo = i;
        pr.valor = 10000 + i;
        pr.nome = "PRODUTO " + std::to_string(i);
        pr.icms = {ev::Icms{}};
        pr.ipi = {ev::Ipi{}};
        pr.pis = {ev::PisCofins{}};
        pr.cofins = {ev::PisCofins{}};
        const bool grade = i % 10 == 0;
        if (grade) pr.grade[0] = static_cast<uint16_t>(i / 10 % 60000 + 1);
        p.produtos.push_back(pr);
        const int itens = grade ? 3 : 1;
        for (int k = 0; k < itens; ++k) {
            ev::Chave c;
            c.produto = i;
            c.velmo = i;
            c.item[0] = grade ? static_cast<uint16_t>(k + 1) : 0;
            p.chaves.push_back(c);
            const auto chave = static_cast<uint32_t>(p.chaves.size());
            p.codigos.push_back({chave, Codigo(i) + (grade ? "-" + std::to_string(k) : ""), 1});
            p.codigos.push_back({chave, Barras(chave), 4});
        }
        if (grade) {
            p.grades.push_back({static_cast<uint16_t>(i / 10 % 60000 + 1),
                                {{1, "P", "PEQUENO"}, {2, "M", "MEDIO"}, {3, "G", "GRANDE"}}});
        }
    }
    ev::GravaProdutos(pasta, p);
    return static_cast<uint32_t>(p.chaves.size());
}

template <class F>
double MsPorChamada(int vezes, F f) {
    const auto inicio = Cronometro::now();
    for (int i = 0; i < vezes; ++i) f(i);
    return std::chrono::duration<double, std::milli>(Cronometro::now() - inicio).count() / vezes;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t n = argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000;
    Pasta pasta;
    const std::string dados = pasta.Caminho() + "/dados";
    const std::string instalacao = pasta.Caminho() + "/inst";
    std::filesystem::create_directories(dados);
    std::filesystem::create_directories(instalacao);
    setenv("VB_REGISTRY", (pasta.Caminho() + "/registro").c_str(), 1);
    Registro::GravaTexto(Colmeia::Maquina, "SOFTWARE\\ZV Revevuvo\\RE RUR", "Path", instalacao);
    Registro::GravaTexto(Colmeia::Maquina, "Software\\ZV Revevuvo\\Empresas\\001", "QH", dados);
    CInstalaAcessoTeste acesso;
    CQHDadosMestre mestre;
    mestre.SetValorPesquisaProdutoCodigo(2);
    mestre.SetValorPesquisaProdutoReferencia(3);
    mestre.SetValorPesquisaProdutoCodigoBarras(1);
    mestre.SetValorPesquisaProdutoCodigoGTIN(4);
    acesso.Dados().DefineRegistro<CQHDadosMestre>(0, mestre);
    GravaVersao(dados);
    const uint32_t chaves = GravaBase(dados, n);
    std::printf("%u products, %u keys, %u codes\n", n, chaves, chaves * 2);

    // The flags the sale passes: taxes, composition, fiscal and extra info, codes.
    const uint16_t flags = 0x03FE;
    std::mt19937 sorteio(42);
    std::uniform_int_distribution<uint32_t> produto(1, n);
    std::uniform_int_distribution<uint32_t> chave(1, chaves);

    for (bool indice : {false, true}) {
        CServidorConexaoVelmo servidor;
        CQHDadosInicializa ini;
        ini.SetEmpresa("001");
        ini.SetUsuario(1);
        ini.SetNumeroSessao(1);
        if (servidor.Inicializa(ini.GetDados()) != 0) {
            std::fprintf(stderr, "Inicializa failed\n");
            return 1;
        }
        AcessoServidorConexaoVelmo::UsaIndice(servidor, indice);
        const int vezes = indice ? 20000 : 20;
        int achados = 0;
        const double barras = MsPorChamada(vezes, [&](int) {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            servidor.ExisteProdutoServico('P', Barras(chave(sorteio)), &ps, flags);
            achados += ps.PonteiroProdutoServicoChave != 0;
            LiberaProdutoServico(&ps, false);
        });
        const double codigo = MsPorChamada(vezes, [&](int) {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            const uint32_t i = produto(sorteio);
            servidor.ExisteProdutoServico('P', Codigo(i) + (i % 10 == 0 ? "-1" : ""), &ps, flags);
            achados += ps.PonteiroProdutoServicoChave != 0;
            LiberaProdutoServico(&ps, false);
        });
        const double leitura = MsPorChamada(vezes, [&](int) {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            servidor.LeProdutoServico(chave(sorteio), &ps, flags);
            achados += ps.PonteiroProdutoServicoChave != 0;
            LiberaProdutoServico(&ps, false);
        });
        const double abertura = MsPorChamada(vezes, [&](int) {
            REG_QH_PRODUTO_SERVICO_CHAVE k{};
            servidor.LeChaveProdutoServico(chave(sorteio), &k);
        });
        std::printf("%-6s opening the product files and reading one key %.4f ms\n",
                    indice ? "index" : "scan", abertura);
        std::printf("%-6s ExisteProdutoServico by barcode %.4f ms, by code %.4f ms; "
                    "LeProdutoServico by key %.4f ms (%d of %d found)\n",
                    indice ? "index" : "scan", barras, codigo, leitura, achados, 3 * vezes);
    }
    return 0;
}
