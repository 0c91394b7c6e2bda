#pragma once
// What the fiscal menu's "Vendas do Período" dialog does for the EFD file,
// without a window: checks the request, runs the generator on the caller's
// data connection and answers the message to show. The dialog and the
// command-line program both call it.

#include <cstdint>
#include <string>

#include "vbnucleo/sped/QHGeradorArquivoCotepe0908.h"
#include "vbnucleo/sped/ResultadoArquivoFiscal.h"

class CQHBufferDados;

// 191 with the file name; 102 no branch, 109 no date of the calendar, 148
// final date before the initial one, 961 dates of two months (the file is
// monthly), 390 no profile, 391 no purpose; 384 the file was not made.
using ResultadoCotepe0908 = ResultadoArquivoFiscal;

// conexoes: the caller's connection, not owned; empresa, usuario and sessao
// initialise the generator as the dialog's own.
ResultadoCotepe0908 GeraCotepe0908(CQHBufferDados* conexoes, const std::string& empresa,
                                   uint32_t usuario, int32_t sessao,
                                   const CQHGeradorArquivoCotepe0908::REG_PARAMETROS& parametros);
