#pragma once
// The summary-map form dialog without a window: the print control record
// of one branch and day, the numbering of the branch's forms against its
// summary maps and the forms printed before, the form's production through
// the data service, its opening and the record of the numbering. The
// opener is a seam; only a regular file that the data service fetched into
// the private temporary folder, with a pdf, txt or html extension, is ever
// handed to it.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/registros/QHCtrlImpressaoMapaResumo.h"

class CQHBaseParaRotinas;

class LogicaImpressaoMapaResumo {
public:
    static constexpr uint32_t IDD = 12161;
    static constexpr int IDC_FILIAL = 13552;
    static constexpr int IDC_DATA = 13553;
    static constexpr int IDC_POR_MOVIMENTO = 13554;
    static constexpr int IDC_ROTULO_FILIAL = 13555;

    // Opens a checked path with its program; 1 when done, else the start
    // error (its box already shown).
    using Abridor = std::function<int(const std::string& caminho)>;
    static void DefineAbridor(Abridor abridor);

    explicit LogicaImpressaoMapaResumo(CQHBaseParaRotinas& dono) : m_dono(dono) {}

    // OK's first steps: the record zeroed, then branch, day and the
    // "Listar por movimento" state.
    void PreparaControle(uint32_t filial, uint32_t dia, bool porMovimento);
    const _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS& GetControle() const { return m_controle; }

    // No branch: warning 129 and false (the dialog moves the focus to the
    // branch). Otherwise VerificaSequenciaMapas.
    bool ValidaFiltro();
    bool VerificaSequenciaMapas();
    // Produces the form, opens it and, for a new day, records the number.
    // A base that does not produce it (its warning shown) records nothing.
    // True when the form was produced.
    bool EmiteRelatorio();

    // The path the data service answered may be opened: a regular file
    // (not a link) directly in the folder, named with a pdf, txt or html
    // extension.
    static bool CaminhoPermitido(const std::string& caminho, const std::string& pasta);

private:
    // The maps of the branch for one day; false after the fatal report.
    bool ExistemMapas(uint32_t dia, int32_t numeroFatal);

    CQHBaseParaRotinas& m_dono;
    _REG_QH_CTRL_IMPRESSAO_MAPA_RESUMOPS m_controle{};
};
