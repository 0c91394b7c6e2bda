#pragma once
// What every PAF-ECF file generator does with a facade result, a finished
// line and its own failure, so the files report the same causes.

#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

class CQHBufferDados;
class CLinhaRegistroPAF;

// False on failure, and on a success that only carried the warning of a
// connection that does not offer the operation (the warning stays in the
// error record: it is the cause the caller shows).
bool ConfereResultadoPAF(CQHBufferDados* conexoes, long resultado, EOperacaoAcesso operacao);
// Appends the line, or fails with the wide field's message naming field and
// record.
bool AcrescentaLinhaPAF(CQHBufferDados* conexoes, std::vector<std::string>& linhas,
                        const CLinhaRegistroPAF& linha);
// The error record holds only the numbered message.
void FalhaGeradorPAF(CQHBufferDados* conexoes, uint32_t mensagem);
// A signed write that failed: 384, with the reason (no signing key, say) as
// the error record's text.
void FalhaGravacaoPAF(CQHBufferDados* conexoes);
// The message number a refusal carries (E_ACCESSDENIED with the number of
// its cause, such as no right or no access to the branch): the cause to
// show instead of the caller's own failure text. 0 for any other status.
uint32_t MensagemRecusa(CQHBufferDados* conexoes, long status);
