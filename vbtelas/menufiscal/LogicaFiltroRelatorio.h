#pragma once
// The nine report filter dialogs as data: each report's row (resource,
// caption, code, title, kind of subordinate lines, its controls in the
// order their fields are stored, keep-filter box, checks, facade operation
// and what a negative status does), and the logic one dialog body runs over
// a row: the filter record's bytes from the typed values, the checks with
// the message and the control that gets the focus, and the report's run.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/TiposWin.h"

class CQHBaseParaRotinas;

// What a control of a filter holds.
enum class CampoFiltro : uint8_t {
    DataInicial,
    DataFinal,
    NumeroInicial,  // COO or summary-map key
    NumeroFinal,
    Filial,
    ECF,
    Vendedor,
    Cliente,
    Produto,
    Servico,
    TabelaProduto,
    TabelaServico,
    Quantidade
};

struct ControleFiltro {
    CampoFiltro campo;
    int id;
    int idRotulo;          // description label of a lookup, else 0
    const char* texto;     // the text beside it
    uint8_t deslocamento;  // of its field in the filter record
};

enum class ChecagemFiltro {
    Datas,              // 148
    DatasCOO,           // 148, then 290 for the COO numbers
    DatasChave,         // 148, then 149 for the 64-bit keys
    DatasObrigatorias,  // 353 no initial date, 354 no final, then 148; no owner
};

struct LinhaFiltroRelatorio {
    int tipo;  // the factory's kind
    uint32_t idd;
    const char* legenda;
    const char* codigo;
    const char* titulo;
    int linhaSubordinada;
    size_t tamanhoFiltro;
    std::vector<ControleFiltro> controles;  // in the order stored
    int idManter;
    const char* textoManter;
    ChecagemFiltro checagem;
    int32_t numeroFatal;  // 0: a negative status is passed on
    const char* fonte;
    const char* grupoDatas;
    const char* grupoNumeros;  // 0 when there are no number edits
    int digitosNumero;
    bool numeroChave64;  // the numbers are 64-bit keys (sign-extended)
};

// The values typed, by field; numbers as CURRENCY, the rest as numbers.
struct ValoresFiltro {
    std::array<uint32_t, static_cast<size_t>(CampoFiltro::Quantidade)> ponteiros{};
    CY numeroInicial{};
    CY numeroFinal{};
    uint32_t& operator[](CampoFiltro c) { return ponteiros[static_cast<size_t>(c)]; }
    uint32_t operator[](CampoFiltro c) const { return ponteiros[static_cast<size_t>(c)]; }
};

// A refused filter: its message, the control that gets the focus, whether
// the box has the dialog as owner.
struct RecusaFiltro {
    int32_t mensagem = 0;
    int idFoco = 0;
    bool comDono = true;
};

class LogicaFiltroRelatorio {
public:
    // The row of a factory kind (1, 2, 4 to 10); null for any other.
    static const LinhaFiltroRelatorio* Linha(int tipo);
    static const std::vector<LinhaFiltroRelatorio>& Linhas();
    // The control of a field in the row; null when it has none.
    static const ControleFiltro* Controle(const LinhaFiltroRelatorio& linha, CampoFiltro campo);

    // The filter record: zeroed, then each control's value at its offset.
    static std::vector<uint8_t> MontaFiltro(const LinhaFiltroRelatorio& linha,
                                            const ValoresFiltro& valores);
    // The first check that fails (all comparisons unsigned); nothing when
    // the filter passes. A date the calendar has not (31/02) is refused
    // first (109, focus on it).
    static RecusaFiltro Valida(const LinhaFiltroRelatorio& linha, const ValoresFiltro& valores);

    // The facade operation of the row with the record's bytes; a negative
    // status of a fatal row ends the program with the row's number.
    static long Emite(CQHBaseParaRotinas& dono, const LinhaFiltroRelatorio& linha,
                      const std::string& nomeArquivo, const std::string& razaoSocial,
                      const std::string& relatorio, const std::vector<uint8_t>& filtro);
    // The branch of a report whose branch field was left empty: the user's
    // own when the user works in a single branch, else 0 (every branch the
    // user may see). A branch typed stands as typed.
    static uint32_t FilialDoRelatorio(uint32_t digitada,
                                      const std::vector<uint32_t>& filiaisUsuario);

    // The run after a passed check: name, legal name, facade, report
    // program. The start code of LogicaRelatorio::ExecutaRelatorio.
    static int EmiteRelatorio(CQHBaseParaRotinas& dono, const LinhaFiltroRelatorio& linha,
                              const std::vector<uint8_t>& filtro, uint32_t filial,
                              const std::string& relatorio, bool flagFabrica);
};
