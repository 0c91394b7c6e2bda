#pragma once
// The stand-in ERP's data: one SQLite file named by the machine setting
// "BaseDados" under the ERP product's key (default "erp/velmo.db" in the
// settings folder). Opening never creates the file; it checks the file
// (quick_check) the first time the process opens it (again when another file
// takes its name) and the schema version every time, and waits for a lock at
// most the "TempoEsperaBase" milliseconds of the same key. Every SQL value is
// a bound parameter.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace velmo_erp {

inline constexpr const char* kChaveVelmo = "SOFTWARE\\ZV Revevuvo\\Velmo Empresarial";
inline constexpr int kVersaoEsquema = 11;

// The stand-in's own message codes (dados/zvqhmens.txt, kind 2).
enum Erro : uint32_t {
    ERRO_NENHUM = 0,
    ERRO_SESSAO = 91001,
    ERRO_EMPRESA = 91002,
    ERRO_FILIAL = 91003,
    ERRO_CLIENTE = 91004,
    ERRO_PRODUTO = 91005,
    ERRO_CHAVE = 91006,
    ERRO_TEXTO_LONGO = 91007,
    ERRO_REGISTRO_NULO = 91008,
    ERRO_QUANTIDADE = 91009,
    ERRO_BASE_AUSENTE = 91010,
    ERRO_BASE_OCUPADA = 91011,
    ERRO_BASE_DANIFICADA = 91012,
    ERRO_BASE_VERSAO = 91013,
    ERRO_LOGIN = 91014,
    ERRO_DATA = 91015,
    ERRO_GRAVACAO = 91016,
    ERRO_ARQUIVO = 91017,
    ERRO_GERADOR_ORDEM = 91025,
    ERRO_EFD_NAO_OFERECIDO = 91026,
};

// The text of one of the codes above.
const char* TextoErro(Erro erro);
// The result code an error record carries for a code: negative, 0x80041000
// plus the code's distance from 91000.
int32_t ResultadoErro(Erro erro);

// The database file and the folder of generated files, from the settings.
std::string CaminhoBase();
std::string PastaArquivosGerados();

// Creates every table of the current schema in an empty database and marks
// its version; false when any statement fails.
bool CriaEsquema(sqlite3* db);

// An open database; closed with the object.
class Base {
public:
    Base() = default;
    ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    // Opens the file of the settings (or caminho); ERRO_NENHUM or why not.
    Erro Abre(const std::string& caminho = {});
    sqlite3* Db() const { return m_db; }

    // One transaction: BEGIN IMMEDIATE ... COMMIT, rolled back when not committed.
    Erro Inicia();
    Erro Confirma();
    void Desfaz();

private:
    sqlite3* m_db = nullptr;
    bool m_emTransacao = false;
};

// A prepared statement with bound parameters (1-based), stepped row by row.
class Comando {
public:
    Comando(sqlite3* db, const char* sql);
    ~Comando();
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;

    bool Valido() const { return m_stmt != nullptr; }
    Comando& Liga(int indice, int64_t valor);
    Comando& Liga(int indice, std::string_view texto);
    Comando& LigaBytes(int indice, const void* bytes, int tamanho);
    // Back to before the first row, every parameter unbound.
    Comando& Reinicia();
    // SQLITE_ROW, SQLITE_DONE or the failure.
    int Passo();
    // Runs to the end: true on SQLITE_DONE.
    bool Executa();

    int64_t Inteiro(int coluna) const;
    std::string Texto(int coluna) const;
    std::string Bytes(int coluna) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Maps a failed SQLite result to the stand-in's code.
Erro ErroSqlite(int resultado);

}  // namespace velmo_erp
