// ERP master-data server: cost of one product look-up as the sale does it
// (ExisteProdutoServico by barcode and by code, LeProdutoServico by key, with
// the sale's read flags) on a base of 100,000 products written by the test
// fixture writer (codes of types 1 and 4, one product in ten with a grade of
// three items), with the code and grade files scanned on every look-up and
// with the in-memory index; wall and CPU time per look-up.
//
// Reference in the same run: the same products in an SQLite database on the
// same disk (products, keys, codes indexed by text, the tax runs and grade
// items), each look-up one prepared indexed query that returns what the
// product read returns (header fields and name, chosen code, the key's codes,
// ICMS, IPI, PIS and COFINS rows, the grade item).
//
// The first look-up of a session (a fresh server object: it opens the files
// and loads the index) is timed over several sessions, beside a later
// look-up and beside SQLite's first look-up on a fresh connection (open,
// prepare, query).
//
// Run by hand: bench_produto [products, default 100000]. The base lives in a
// private temporary folder under TMPDIR, removed at exit; the master record
// comes from the in-memory test back end.

#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "plataforma/Registro.h"
#include "plataforma/VigiaArquivos.h"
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

// Search priorities of code, reference, barcode and GTIN (the master's).
constexpr uint8_t kPrioridades[4] = {2, 3, 1, 4};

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
ev::Produtos MontaBase(uint32_t n) {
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
    return p;
}

// Wall and CPU milliseconds per call.
struct Tempo {
    double parede = 0;
    double cpu = 0;
};

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class F>
Tempo MsPorChamada(int vezes, F f) {
    const double cpu = CpuMs();
    const auto inicio = Cronometro::now();
    for (int i = 0; i < vezes; ++i) f(i);
    Tempo t;
    t.parede =
        std::chrono::duration<double, std::milli>(Cronometro::now() - inicio).count() / vezes;
    t.cpu = (CpuMs() - cpu) / vezes;
    return t;
}

// The SQLite reference: the same products, one prepared query per look-up.
class Referencia {
public:
    explicit Referencia(const std::string& caminho) {
        if (sqlite3_open(caminho.c_str(), &db_) != SQLITE_OK) Falha("open");
    }
    ~Referencia() {
        sqlite3_finalize(porChave_);
        sqlite3_finalize(porCodigo_);
        sqlite3_close(db_);
    }
    Referencia(const Referencia&) = delete;
    Referencia& operator=(const Referencia&) = delete;

    void Carrega(const ev::Produtos& p) {
        Executa(
            "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
            "CREATE TABLE produto(id INTEGER PRIMARY KEY, velmo INTEGER, valor INTEGER,"
            " desconto INTEGER, grade1 INTEGER, unidade INTEGER, codigo_velmo TEXT,"
            " referencia TEXT, nome TEXT, ncm TEXT, tipo INTEGER, casas INTEGER, kit INTEGER);"
            "CREATE TABLE chave(id INTEGER PRIMARY KEY, produto INTEGER, velmo INTEGER,"
            " item1 INTEGER, item2 INTEGER, item3 INTEGER, tipo INTEGER, excluido INTEGER);"
            "CREATE TABLE codigo(texto TEXT COLLATE NOCASE, chave INTEGER, tipo INTEGER);"
            "CREATE TABLE icms(produto INTEGER, aliquota INTEGER, aliquota_st INTEGER,"
            " reducao INTEGER, filial INTEGER, estado INTEGER, uf TEXT, cst TEXT, csosn TEXT,"
            " situacao INTEGER);"
            "CREATE TABLE ipi(produto INTEGER, aliquota INTEGER, reducao INTEGER, filial INTEGER,"
            " validade INTEGER, tipo INTEGER, imune INTEGER, suspenso INTEGER);"
            "CREATE TABLE piscofins(produto INTEGER, qual INTEGER, fator INTEGER,"
            " aliquota_dif INTEGER, aliquota INTEGER, inicio INTEGER, fim INTEGER, cst INTEGER);"
            "CREATE TABLE grade_item(grade INTEGER, item INTEGER, codigo TEXT, descricao TEXT,"
            " PRIMARY KEY(grade, item)) WITHOUT ROWID;"
            "BEGIN;");
        sqlite3_stmt* s = Prepara("INSERT INTO produto VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        for (size_t i = 0; i < p.produtos.size(); ++i) {
            const ev::Produto& pr = p.produtos[i];
            Liga(s, 1, static_cast<int64_t>(i + 1), pr.velmo, pr.valor, pr.desconto, pr.grade[0],
                 pr.unidade);
            Texto(s, 7, pr.codigoVelmo);
            Texto(s, 8, pr.referencia);
            Texto(s, 9, pr.nome);
            Texto(s, 10, pr.ncm);
            Liga(s, 11, pr.tipo, pr.casas, pr.kit);
            Passo(s);
        }
        sqlite3_finalize(s);
        s = Prepara("INSERT INTO chave VALUES(?,?,?,?,?,?,?,?)");
        for (size_t i = 0; i < p.chaves.size(); ++i) {
            const ev::Chave& c = p.chaves[i];
            Liga(s, 1, static_cast<int64_t>(i + 1), c.produto, c.velmo, c.item[0], c.item[1],
                 c.item[2], c.tipo, c.excluido);
            Passo(s);
        }
        sqlite3_finalize(s);
        s = Prepara("INSERT INTO codigo VALUES(?,?,?)");
        for (const ev::Codigo& c : p.codigos) {
            Texto(s, 1, c.texto);
            Liga(s, 2, c.chave, c.tipo);
            Passo(s);
        }
        sqlite3_finalize(s);
        sqlite3_stmt* icms = Prepara("INSERT INTO icms VALUES(?,?,?,?,?,?,?,?,?,?)");
        sqlite3_stmt* ipi = Prepara("INSERT INTO ipi VALUES(?,?,?,?,?,?,?,?)");
        sqlite3_stmt* pc = Prepara("INSERT INTO piscofins VALUES(?,?,?,?,?,?,?,?)");
        for (size_t i = 0; i < p.produtos.size(); ++i) {
            const ev::Produto& pr = p.produtos[i];
            const auto id = static_cast<int64_t>(i + 1);
            for (const ev::Icms& e : pr.icms) {
                Liga(icms, 1, id, e.aliquota, e.aliquotaST, e.reducao, e.filial, e.estado);
                Texto(icms, 7, e.uf);
                Texto(icms, 8, e.cst);
                Texto(icms, 9, e.csosn);
                Liga(icms, 10, e.situacao);
                Passo(icms);
            }
            for (const ev::Ipi& e : pr.ipi) {
                Liga(ipi, 1, id, e.aliquota, e.reducao, e.filial, e.validadeReducao, e.tipo,
                     e.imune, e.suspenso);
                Passo(ipi);
            }
            for (int qual = 0; qual < 2; ++qual) {
                for (const ev::PisCofins& e : qual == 0 ? pr.pis : pr.cofins) {
                    Liga(pc, 1, id, qual, e.fator, e.aliquotaDiferenciada, e.aliquota, e.inicio,
                         e.fim, e.cst);
                    Passo(pc);
                }
            }
        }
        sqlite3_finalize(icms);
        sqlite3_finalize(ipi);
        sqlite3_finalize(pc);
        s = Prepara("INSERT INTO grade_item VALUES(?,?,?,?)");
        for (const ev::Grade& g : p.grades) {
            for (const ev::GradeItem& i : g.itens) {
                Liga(s, 1, g.velmo, i.velmo);
                Texto(s, 3, i.codigo);
                Texto(s, 4, i.descricao);
                Passo(s);
            }
        }
        sqlite3_finalize(s);
        Executa(
            "COMMIT;"
            "CREATE INDEX codigo_texto ON codigo(texto);"
            "CREATE INDEX codigo_chave ON codigo(chave);"
            "CREATE INDEX icms_produto ON icms(produto);"
            "CREATE INDEX ipi_produto ON ipi(produto);"
            "CREATE INDEX piscofins_produto ON piscofins(produto, qual);"
            "ANALYZE;");
        PreparaConsultas();
    }

    // The look-ups' statements, as a fresh connection to a loaded base makes them.
    void PreparaConsultas() {
        // One row: the product read's fields, its chosen code and its codes,
        // the tax rows and the grade item; ?1 is the key.
        const std::string prioridade =
            "CASE tipo WHEN 1 THEN " + std::to_string(kPrioridades[0]) + " WHEN 2 THEN " +
            std::to_string(kPrioridades[1]) + " WHEN 4 THEN " + std::to_string(kPrioridades[2]) +
            " WHEN 8 THEN " + std::to_string(kPrioridades[3]) + " ELSE 255 END";
        const std::string produto =
            "SELECT k.id, k.produto, k.item1, k.item2, k.item3, p.valor, p.desconto, p.velmo,"
            " p.unidade, p.codigo_velmo, p.referencia, p.nome, p.ncm, p.tipo, p.casas, p.kit,"
            " (SELECT texto FROM codigo WHERE chave = k.id ORDER BY " +
            prioridade +
            ", rowid LIMIT 1),"
            " (SELECT group_concat(tipo || ':' || texto) FROM codigo WHERE chave = k.id),"
            " i.aliquota, i.aliquota_st, i.reducao, i.filial, i.estado, i.uf, i.cst, i.csosn,"
            " i.situacao, ip.aliquota, ip.reducao, ip.validade, ip.tipo, ip.imune, ip.suspenso,"
            " ps.fator, ps.aliquota_dif, ps.aliquota, ps.inicio, ps.fim, ps.cst,"
            " cf.fator, cf.aliquota_dif, cf.aliquota, cf.inicio, cf.fim, cf.cst,"
            " g.codigo, g.descricao"
            " FROM chave k JOIN produto p ON p.id = k.produto"
            " LEFT JOIN icms i ON i.produto = p.id LEFT JOIN ipi ip ON ip.produto = p.id"
            " LEFT JOIN piscofins ps ON ps.produto = p.id AND ps.qual = 0"
            " LEFT JOIN piscofins cf ON cf.produto = p.id AND cf.qual = 1"
            " LEFT JOIN grade_item g ON g.grade = p.grade1 AND g.item = k.item1"
            " WHERE k.id = ";
        porChave_ = Prepara(produto + "?1");
        // ?1 the code text, ?2 the key type: the key of the lowest priority.
        porCodigo_ = Prepara(produto +
                             "(SELECT c.chave FROM codigo c JOIN chave x ON x.id = c.chave"
                             " WHERE c.texto = ?1 AND x.excluido = 0 AND x.tipo = ?2 ORDER BY " +
                             "CASE c.tipo WHEN 1 THEN " + std::to_string(kPrioridades[0]) +
                             " WHEN 2 THEN " + std::to_string(kPrioridades[1]) + " WHEN 4 THEN " +
                             std::to_string(kPrioridades[2]) + " WHEN 8 THEN " +
                             std::to_string(kPrioridades[3]) + " ELSE 255 END, c.rowid LIMIT 1)");
    }

    // The key found (0 when none), every column read as the product read copies it.
    uint32_t PorChave(uint32_t chave) {
        sqlite3_reset(porChave_);
        sqlite3_bind_int64(porChave_, 1, chave);
        return Le(porChave_);
    }
    uint32_t PorCodigo(const std::string& codigo, char tipo) {
        sqlite3_reset(porCodigo_);
        sqlite3_bind_text(porCodigo_, 1, codigo.data(), static_cast<int>(codigo.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int(porCodigo_, 2, tipo);
        return Le(porCodigo_);
    }

private:
    [[noreturn]] void Falha(const char* onde) {
        std::fprintf(stderr, "sqlite %s: %s\n", onde, sqlite3_errmsg(db_));
        std::exit(1);
    }
    void Executa(const std::string& sql) {
        char* erro = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", erro ? erro : "?");
            std::exit(1);
        }
    }
    sqlite3_stmt* Prepara(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) Falha("prepare");
        return s;
    }
    template <class... V>
    static void Liga(sqlite3_stmt* s, int primeiro, V... valores) {
        int i = primeiro;
        (sqlite3_bind_int64(s, i++, static_cast<int64_t>(valores)), ...);
    }
    static void Texto(sqlite3_stmt* s, int i, const std::string& texto) {
        sqlite3_bind_text(s, i, texto.data(), static_cast<int>(texto.size()), SQLITE_TRANSIENT);
    }
    void Passo(sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_DONE) Falha("insert");
        sqlite3_reset(s);
    }
    static uint32_t Le(sqlite3_stmt* s) {
        if (sqlite3_step(s) != SQLITE_ROW) return 0;
        const int colunas = sqlite3_column_count(s);
        for (int c = 0; c < colunas; ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT) {
                const auto* texto = sqlite3_column_text(s, c);
                const int n = sqlite3_column_bytes(s, c);
                std::memcpy(copia_, texto, static_cast<size_t>(std::min(n, 255)));
            } else {
                soma_ += sqlite3_column_int64(s, c);
            }
        }
        return static_cast<uint32_t>(sqlite3_column_int64(s, 0));
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* porChave_ = nullptr;
    sqlite3_stmt* porCodigo_ = nullptr;
    static inline char copia_[256];
    static inline int64_t soma_ = 0;
};

void Linha(const char* modo, const char* oque, const Tempo& t, const Tempo* sqlite) {
    std::printf("%-6s %-32s %.4f ms (CPU %.4f ms)", modo, oque, t.parede, t.cpu);
    if (sqlite != nullptr && sqlite->parede > 0) {
        std::printf("  %.2fx SQLite (CPU %.2fx)", t.parede / sqlite->parede, t.cpu / sqlite->cpu);
    }
    std::printf("\n");
}

// A session of company 001's first user on the product server.
bool IniciaSessao(CServidorConexaoVelmo& servidor) {
    CQHDadosInicializa ini;
    ini.SetEmpresa("001");
    ini.SetUsuario(1);
    ini.SetNumeroSessao(1);
    if (servidor.Inicializa(ini.GetDados()) == 0) return true;
    std::fprintf(stderr, "Inicializa failed\n");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const uint32_t n =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 100000;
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
    mestre.SetValorPesquisaProdutoCodigo(kPrioridades[0]);
    mestre.SetValorPesquisaProdutoReferencia(kPrioridades[1]);
    mestre.SetValorPesquisaProdutoCodigoBarras(kPrioridades[2]);
    mestre.SetValorPesquisaProdutoCodigoGTIN(kPrioridades[3]);
    acesso.Dados().DefineRegistro<CQHDadosMestre>(0, mestre);
    GravaVersao(dados);
    const ev::Produtos base = MontaBase(n);
    ev::GravaProdutos(dados, base);
    const auto chaves = static_cast<uint32_t>(base.chaves.size());
    std::printf("%u products, %u keys, %u codes\n", n, chaves, chaves * 2);

    // The flags the sale passes: taxes, composition, fiscal and extra info, codes.
    const uint16_t flags = 0x03FE;
    std::mt19937 sorteio(42);
    std::uniform_int_distribution<uint32_t> produto(1, n);
    std::uniform_int_distribution<uint32_t> chave(1, chaves);
    auto codigoDe = [](uint32_t i) { return Codigo(i) + (i % 10 == 0 ? "-1" : ""); };

    Referencia referencia(pasta.Caminho() + "/referencia.db");
    referencia.Carrega(base);
    Tempo sqlite[3];
    {
        const int vezes = 20000;
        int achados = 0;
        sqlite[0] = MsPorChamada(
            vezes, [&](int) { achados += referencia.PorCodigo(Barras(chave(sorteio)), 'P') != 0; });
        sqlite[1] = MsPorChamada(vezes, [&](int) {
            achados += referencia.PorCodigo(codigoDe(produto(sorteio)), 'P') != 0;
        });
        sqlite[2] =
            MsPorChamada(vezes, [&](int) { achados += referencia.PorChave(chave(sorteio)) != 0; });
        Linha("sqlite", "by barcode", sqlite[0], nullptr);
        Linha("sqlite", "by code", sqlite[1], nullptr);
        Linha("sqlite", "by key", sqlite[2], nullptr);
        std::printf("sqlite %d of %d found\n", achados, 3 * vezes);
    }

    for (bool indice : {false, true}) {
        CServidorConexaoVelmo servidor;
        if (!IniciaSessao(servidor)) return 1;
        AcessoServidorConexaoVelmo::UsaIndice(servidor, indice);
        const char* modo = indice ? "index" : "scan";
        const int vezes = indice ? 20000 : 20;
        int achados = 0;
        // The first look-up opens the files and loads the index.
        {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            const Tempo primeira = MsPorChamada(
                1, [&](int) { servidor.ExisteProdutoServico('P', Barras(1), &ps, flags); });
            LiberaProdutoServico(&ps, false);
            Linha(modo, "first look-up", primeira, nullptr);
        }
        // Starting the connection made folders in the base's folder: a till
        // between two sales has a folder left alone for longer than the
        // check of the product files takes as quiet.
        std::this_thread::sleep_for(std::chrono::nanoseconds(VigiaArquivos::kQuietudeNs));
        const Tempo barras = MsPorChamada(vezes, [&](int) {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            servidor.ExisteProdutoServico('P', Barras(chave(sorteio)), &ps, flags);
            achados += ps.PonteiroProdutoServicoChave != 0;
            LiberaProdutoServico(&ps, false);
        });
        const Tempo codigo = MsPorChamada(vezes, [&](int) {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            servidor.ExisteProdutoServico('P', codigoDe(produto(sorteio)), &ps, flags);
            achados += ps.PonteiroProdutoServicoChave != 0;
            LiberaProdutoServico(&ps, false);
        });
        const Tempo leitura = MsPorChamada(vezes, [&](int) {
            _REG_QH_PRODUTO_SERVICOPS ps{};
            servidor.LeProdutoServico(chave(sorteio), &ps, flags);
            achados += ps.PonteiroProdutoServicoChave != 0;
            LiberaProdutoServico(&ps, false);
        });
        const Tempo registroChave = MsPorChamada(vezes, [&](int) {
            REG_QH_PRODUTO_SERVICO_CHAVE k{};
            servidor.LeChaveProdutoServico(chave(sorteio), &k);
        });
        Linha(modo, "ExisteProdutoServico by barcode", barras, &sqlite[0]);
        Linha(modo, "ExisteProdutoServico by code", codigo, &sqlite[1]);
        Linha(modo, "LeProdutoServico by key", leitura, &sqlite[2]);
        Linha(modo, "LeChaveProdutoServico", registroChave, nullptr);
        std::printf("%-6s %d of %d found\n", modo, achados, 3 * vezes);
    }

    // The first look-up of a session, with the index: a fresh server object
    // each time (it opens the files and loads the index); beside it the
    // next look-up of that session and SQLite's first look-up on a fresh
    // connection. Medians of the sessions.
    {
        constexpr int kSessoes = 7;
        std::vector<double> primeira, primeiraCpu, seguinte, sqlitePrimeira, sqliteCpu;
        for (int s = 0; s < kSessoes; ++s) {
            CServidorConexaoVelmo servidor;
            if (!IniciaSessao(servidor)) return 1;
            auto procura = [&](int) {
                _REG_QH_PRODUTO_SERVICOPS ps{};
                servidor.ExisteProdutoServico('P', Barras(chave(sorteio)), &ps, flags);
                LiberaProdutoServico(&ps, false);
            };
            const Tempo t = MsPorChamada(1, procura);
            primeira.push_back(t.parede);
            primeiraCpu.push_back(t.cpu);
            seguinte.push_back(MsPorChamada(1, procura).parede);
        }
        for (int s = 0; s < kSessoes; ++s) {
            const Tempo t = MsPorChamada(1, [&](int) {
                Referencia fresca(pasta.Caminho() + "/referencia.db");
                fresca.PreparaConsultas();
                fresca.PorCodigo(Barras(chave(sorteio)), 'P');
            });
            sqlitePrimeira.push_back(t.parede);
            sqliteCpu.push_back(t.cpu);
        }
        auto mediana = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        const double p = mediana(primeira);
        const double l = mediana(seguinte);
        const double q = mediana(sqlitePrimeira);
        std::printf(
            "first look-up of a session (index, median of %d): %.2f ms (CPU %.2f ms); "
            "the next look-up %.4f ms (%.0fx); SQLite's first on a fresh connection %.3f ms "
            "(CPU %.3f ms, %.1fx); goal <= 50 ms: %s\n",
            kSessoes, p, mediana(primeiraCpu), l, p / l, q, mediana(sqliteCpu), p / q,
            p <= 50 ? "met" : "not met");
    }
    return 0;
}
