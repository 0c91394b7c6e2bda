#pragma once
// Starting another module or opening a file with its program, and the error
// box of a failed start. Command lines are split into arguments by our own
// quote-aware parser and started with posix_spawn, the executable resolved
// in the installation folder; files open with xdg-open. No shell is ever
// involved, so nothing in a line can become a command.

#include <string>
#include <vector>

// Result codes of a start, with the values the callers compare.
inline constexpr int EXECUCAO_SEM_MEMORIA = 0;
inline constexpr int EXECUCAO_ARQUIVO_NAO_ENCONTRADO = 2;
inline constexpr int EXECUCAO_CAMINHO_NAO_ENCONTRADO = 3;
inline constexpr int EXECUCAO_FORMATO_INVALIDO = 11;
inline constexpr int EXECUCAO_SUCESSO = 33;  // any result of 32 or more

// Words separated by blanks; a word may be quoted with " or ' (the quote
// kept inside the other kind), and \" inside double quotes is a quote.
std::vector<std::string> DivideLinhaComando(const std::string& linha);
// The text of a failed start's result.
std::string TextoErroExecucao(int resultado);
void MostraErroExecucao(int resultado);
// Starts the command line; 33 when started, else a code above (with the
// error box shown).
int ExecutaModulo(const std::string& linhaComando);
// Raises the running program of that file name, else opens the file with
// the desktop's program; 1. When no program opens it, a box says where the
// file is.
int ExecutaModuloShell(const std::string& caminho);
// The start code of an errno.
int CodigoExecucao(int erro);
