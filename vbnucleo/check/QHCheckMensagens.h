/*
 * Holds the message texts as constants that the groups hand over whole, or with arguments to fill
 * the placeholders. The first texts frame sections and files or report faults of a whole file; the
 * later ones concern one record and open with its position. Callers must give arguments in the
 * order and width of the placeholders, so changing a text's placeholders means changing its
 * callers too.
 */
#pragma once
// The texts of the data-file check, one table for every group. Windows-style
// formats (%I64d 64-bit, %lu 32-bit, %hu 16-bit), read by
// CQHCheckBase::FormataMensagem. The sources are UTF-8 and compiled to
// Windows-1252, like every text of the system.

namespace mensagenscheck {

inline constexpr const char* kInicioSecao = "Início seção %s.";
// The only text with its own line break, which sets a finished section apart from what follows.
inline constexpr const char* kFimSecao = "Fim seção %s.\n";
inline constexpr const char* kInicioArquivo = "Início arquivo %s.";
inline constexpr const char* kFimArquivo = "Fim arquivo %s.";
inline constexpr const char* kMovimentosDia = "Movimentos do dia %lu.";
inline constexpr const char* kMovimentosMes = "Movimentos do mês %lu.";
inline constexpr const char* kFalhaInicializacao = "Falha na inicialização dos arquivos.";
inline constexpr const char* kFalhaAbrir = "Falha ao abrir arquivo.";
inline constexpr const char* kFalhaLer = "Falha ao ler registro na posição %I64d.";
inline constexpr const char* kRegistroUnico = "Este arquivo deve ter somente um registro.";
inline constexpr const char* kRegistroZero = "Arquivo possui informações no registro zero.";
inline constexpr const char* kTamanhoArquivo =
    "Tamanho do arquivo não é múltiplo do tamanho do registro.";
// The label comes straight after the word Arquivo, so it must read on from it: the label "de
// atalhos" gives "Arquivo de atalhos não existe."
inline constexpr const char* kArquivoNaoExiste = "Arquivo %s não existe.";
inline constexpr const char* kArquivoVazio = "Arquivo está vazio.";
inline constexpr const char* kFiller = "Registro na posição %I64d possui informações no filler.";
inline constexpr const char* kMD5 = "Registro na posição %I64d está com MD5 inválido.";
// Worded in the feminine to agree with a date; kReferenciaZerada is the masculine form.
inline constexpr const char* kDataZerada = "Registro na posição %I64d possui campo \"%s\" zerada.";
inline constexpr const char* kDataInvalida =
    "Registro na posição %I64d possui campo \"%s\" inválida.";
inline constexpr const char* kReferenciaZerada =
    "Registro na posição %I64d possui campo \"%s\" zerado.";
inline constexpr const char* kReferenciaInvalida =
    "Registro na posição %I64d possui campo \"%s\" inválido (%lu).";
// After the position come the field name, the value, the lower limit and the upper limit. A total
// of 0 checked from 1 upward prints (0) first and then the two limits.
inline constexpr const char* kFaixa64 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%I64d). Valor "
    "deve estar entre %I64d e %I64d.";
// Unsigned, so the limit 4294967295 prints as such and not as -1.
inline constexpr const char* kFaixa32 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%lu). Valor "
    "deve estar entre %lu e %lu.";
inline constexpr const char* kFaixa16 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%hu). Valor "
    "deve estar entre %hu e %hu.";
// A byte is widened to int when passed as a variable argument, hence %u and no narrower format.
inline constexpr const char* kFaixa8 =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%u). Valor "
    "deve estar entre %u e %u.";
// For codes reported without their limits: after the position it takes just the field name and the
// value.
inline constexpr const char* kConjunto =
    "Registro na posição %I64d possui campo \"%s\" fora dos valores permitidos (%u).";
inline constexpr const char* kTextoObrigatorio =
    "Registro na posição %I64d campo \"%s\" deve ser informado.";
inline constexpr const char* kSomenteNumeros =
    "Registro na posição %I64d campo \"%s\" deve ter somente números(%s).";
inline constexpr const char* kAposFimTexto =
    "Registro na posição %I64d campo \"%s\" possui informações após caractere de fim de texto.";
// The field name is part of the text, so only the position and the value are passed; a field name
// as argument would shift the value out of place.
inline constexpr const char* kTipoProdutoServico =
    "Registro na posição %I64d possui campo Tipo Produto Serviço fora dos valores permitidos "
    "(%u).";
inline constexpr const char* kTipoValorPercentual =
    "Registro na posição %I64d possui campo Tipo Valor/Percentual fora dos valores permitidos "
    "(%u).";
inline constexpr const char* kCasasDecimais =
    "Registro na posição %I64d possui campo Casas Decimais fora dos valores permitidos (%u).";
inline constexpr const char* kChaveInvalida =
    "Registro na posição %I64d possui campo Chave inválida (%I64d).";
// The word Quantidade is already here, so the argument is the bare name of the list.
inline constexpr const char* kQuantidadeFilhos =
    "Registro na posição %I64d possui campo Quantidade %s fora dos valores permitidos (%hu).";
inline constexpr const char* kFaturadoSemCupom =
    "Registro na posição %I64d possui situação faturado sem cupom relacionado.";

}  // namespace mensagenscheck
