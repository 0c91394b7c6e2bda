#pragma once
// CQHRecuperacaoDiaFiscal: the till's repair of a day's closing or opening
// that a stop (a power cut, a kill) cut short between the printer's step and
// the till's records. The printer's word is taken:
// - a last Z that this till asked for (its log holds the request) without a
//   stored map of that CRZ gets the map built from the printer's record of
//   the Z and stored, with the closing's log records still missing;
// - the PAF registers file of that day is made when missing, until the next
//   day opens;
// - at start-up, a day the printer has open without the opening in the log
//   gets the opening's records from the printer, and the supply's cash
//   movement when nothing was printed after it.
// Only what is missing is written, so it runs at every start of the till and
// before every opening; the operator is told what was repaired.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/registros/T_Lista.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"

class CQHControleEmissaoCupomFiscal;

class CQHRecuperacaoDiaFiscal {
public:
    explicit CQHRecuperacaoDiaFiscal(CQHControleEmissaoCupomFiscal& motor) : m_motor(motor) {}

    // The start-up's repair: the last closing, then the day's opening.
    // True when nothing needed repair or everything was repaired; false,
    // with the reason in the engine's last error, when a repair failed.
    bool Executa();
    // Before a new day opens: the last closing only.
    bool ExecutaAntesDaAbertura();

private:
    bool Conectado();
    bool CompletaFechamento();
    bool CompletaAbertura();
    // The printer's log records of one movement day, oldest first.
    bool LogDoDia(uint32_t data, T_Lista<CQHDadosControleEmissorECF>& lista);
    void InformaOperador();

    CQHControleEmissaoCupomFiscal& m_motor;
    std::vector<std::string> m_feito;
};
