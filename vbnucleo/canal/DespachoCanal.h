#pragma once
// The server end of a data call: the operation's arguments decoded from the
// call's bytes, the operation run on a back end, the results encoded. One
// table built from OperacoesAcesso.def.

#include <cstdint>
#include <functional>
#include <string>

#include "vbnucleo/acesso/QHAcessoBase.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"

namespace canal {

enum class ResultadoDespacho {
    Feito,           // run; resposta, the error record and the results are set
    DadosInvalidos,  // the call's bytes were short, long or inconsistent: nothing run
    NaoTransmitida,  // an operation whose types do not cross the channel
};

// `depois`, when given, is called once the back end has answered, before
// the results are encoded (the server lets other calls in meanwhile).
ResultadoDespacho Despacha(EOperacaoAcesso operacao, CQHAcessoBase& backEnd,
                           const std::string& dados, std::string* resultados, int* resposta,
                           CQHDadosErro* erro, const std::function<void()>& depois = {});

// Whether the call's bytes decode into the operation's arguments, every
// pointer present that the row does not declare may be absent; nothing runs.
bool BemFormada(EOperacaoAcesso operacao, const std::string& dados);

// True for operations whose types all cross the channel.
bool EhTransmitida(EOperacaoAcesso operacao);

// The hand-over modules a GeraIntegracaoCupomFiscal call asks for, read from
// its bytes for the rights check; false when they do not decode.
bool ModulosIntegracaoCupom(const std::string& dados, bool* estoque, bool* financeiro);

// The folder kind and file name a file transfer call names (its first two
// arguments, as in BuscaArquivoServidor and RemoveArquivoServidor), read from
// its bytes; false when they do not decode.
bool ArquivoDaTransferencia(const std::string& dados, TipoArquivoServidor* tipo, std::string* nome);

// The temporary file of the server a call that succeeded had made, by its
// bare name: a data report's file (its first text) or the file a DAV print,
// a map's form or a tax file answers with (read from the call's results).
// False for other operations, or when no name came.
bool TemporarioFeito(EOperacaoAcesso operacao, const std::string& dados,
                     const std::string& resultados, std::string* nome);

}  // namespace canal
