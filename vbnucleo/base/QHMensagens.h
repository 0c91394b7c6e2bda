#pragma once
// Numbered user messages of the messages file "zvqhmens.txt" (in the folder
// of the registry value "Mensagens"), their message boxes and the fatal-error
// report. Boxes go through the presenter (plataforma/Apresentador.h).

#include <cstdint>
#include <string>

// Kinds of MostraMensagemTexto.
inline constexpr int32_t TIPO_MENSAGEM_PERGUNTA = 1;    // Yes/No, No default
inline constexpr int32_t TIPO_MENSAGEM_ERRO = 2;        // OK, error icon
inline constexpr int32_t TIPO_MENSAGEM_INFORMACAO = 4;  // OK, information icon
inline constexpr int32_t TIPO_MENSAGEM_AVISO = 3;       // any other: OK, warning icon

// The text of message numero; on failure erro is set and the text says
// what is missing.
std::string LeMensagem(int32_t numero, bool& erro);
// Reads the messages file at an explicit path (LeMensagem's work).
std::string LeMensagemDoArquivo(const std::string& arquivo, int32_t numero, bool& erro);
// Shows message numero with the MB_ style; the button pressed, or 0 when
// the message is empty or missing (the warning shown instead answers 0).
int MostraMensagem(int32_t numero, uint32_t estilo);
int MostraMensagemTexto(int32_t tipo, const std::string& texto);
// The caption of every box of the system.
std::string GetTituloMensagens();

// The report text of ReportaErroFatal.
std::string MontaRelatorioErroFatal(uint32_t codigo, int32_t numero, int32_t componente,
                                    const std::string& fonte, int32_t linha,
                                    const std::string& compilacao);
// Shows the report and ends the process with exit code 3.
[[noreturn]] void ReportaErroFatal(uint32_t codigo, int32_t numero, int32_t componente,
                                   const std::string& fonte, int32_t linha,
                                   const std::string& compilacao);
