#pragma once
// What the Ato COTEPE/ICMS 35/2005 dialog does for the LFPD file, without a
// window: checks the request in the dialog's order, runs the generator on the
// caller's data connection and answers the message to show. The dialog and
// the command-line program both call it.

#include <cstdint>
#include <string>

#include "vbnucleo/sped/ResultadoArquivoFiscal.h"

class CQHBufferDados;

// 191 with the file name; 353 no initial date, 354 no final date, 148 final
// date before the initial one, 129 no branch; 395 the file was not made
// (causa: the error record's message, 0 none).
// conexoes: the caller's connection, not owned; empresa, usuario and sessao
// initialise the generator as the dialog's own. Dates are yyyymmdd.
ResultadoArquivoFiscal GeraCotepe3505(CQHBufferDados* conexoes, const std::string& empresa,
                                      uint32_t usuario, int32_t sessao, uint32_t filial,
                                      uint32_t dataInicial, uint32_t dataFinal);
