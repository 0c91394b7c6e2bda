#pragma once
// What the fiscal menu's Sped Fiscal dialog does with its register-1600
// flag, without a window: checks the request, runs the generator on the
// caller's data connection and answers the message to show. The dialog and
// the command-line program both call it.

#include <cstdint>
#include <string>

#include "vbnucleo/registros/QHParametrosArquivosFiscais.h"
#include "vbnucleo/sped/ResultadoArquivoFiscal.h"

class CQHBufferDados;

// 191 with the file name; 129 no branch, 390 no profile, 391 no purpose,
// 353 no initial date, 354 no final date, 148 final date before the initial
// one, 961 dates of two months (the file is monthly); 384 the file was not made (causa: the error
// record's message). conexoes: the caller's connection, not owned; empresa, usuario and sessao
// initialise the generator as the dialog's own.
ResultadoArquivoFiscal GeraSped1600(CQHBufferDados* conexoes, const std::string& empresa,
                                    uint32_t usuario, int32_t sessao,
                                    const _REG_QH_PARAMETROS_COTEPE_0908PS& parametros);
