#pragma once
// Result codes of the record files (fixed-record engine and the companion text
// file): 0 success, else one of these. The data layer reports a code as the
// code OR 0x80040000.

#include <cstdint>
#include <initializer_list>

#include "plataforma/ErroArquivo.h"

enum CodigosErroArquivo : int32_t {
    ARQ_SUCESSO = 0,
    ARQ_ERRO_POSICIONAMENTO = 16012,  // also: record too large, no text at a position
    ARQ_FIM_ARQUIVO = 16021,
    ARQ_ERRO_HARDWARE = 16039,
    ARQ_NAO_ENCONTRADO = 16055,
    ARQ_CAMINHO_INVALIDO = 16063,
    ARQ_MUITOS_ABERTOS = 16071,
    ARQ_ACESSO_NEGADO = 16080,
    ARQ_SOMENTE_LEITURA = 16081,
    ARQ_ARQUIVO_INVALIDO = 16098,
    ARQ_DIRETORIO_CHEIO = 16101,
    ARQ_VIOLACAO_COMPARTILHAMENTO = 16110,
    ARQ_VIOLACAO_TRAVA = 16128,
    ARQ_DISCO_CHEIO = 16136,
    ARQ_FALHA_GENERICA = 16144,
    ARQ_SEM_CAMINHO = 16179,
    ARQ_CAUSA_SEM_CODIGO = 1989,
};

// The complete conversion from a file-exception cause (0 to 14) to this
// family. Callers give 1989 for a cause above 14 without calling it.
constexpr int32_t ConverteErroArquivo(int causa) {
    switch (causa) {
        case CausaArquivo::none:
            return ARQ_SUCESSO;
        case CausaArquivo::genericException:
            return ARQ_FALHA_GENERICA;
        case CausaArquivo::fileNotFound:
            return ARQ_NAO_ENCONTRADO;
        case CausaArquivo::badPath:
            return ARQ_CAMINHO_INVALIDO;
        case CausaArquivo::tooManyOpenFiles:
            return ARQ_MUITOS_ABERTOS;
        case CausaArquivo::accessDenied:
            return ARQ_ACESSO_NEGADO;
        case CausaArquivo::invalidFile:
            return ARQ_ARQUIVO_INVALIDO;
        case CausaArquivo::removeCurrentDir:
            return ARQ_CAUSA_SEM_CODIGO;
        case CausaArquivo::directoryFull:
            return ARQ_DIRETORIO_CHEIO;
        case CausaArquivo::badSeek:
            return ARQ_ERRO_POSICIONAMENTO;
        case CausaArquivo::hardIO:
            return ARQ_ERRO_HARDWARE;
        case CausaArquivo::sharingViolation:
            return ARQ_VIOLACAO_COMPARTILHAMENTO;
        case CausaArquivo::lockViolation:
            return ARQ_VIOLACAO_TRAVA;
        case CausaArquivo::diskFull:
            return ARQ_DISCO_CHEIO;
        case CausaArquivo::endOfFile:
            return ARQ_FIM_ARQUIVO;
        default:
            return ARQ_CAUSA_SEM_CODIGO;
    }
}

// The code of a cause for an operation that maps only the causes it lists;
// any other cause gives 16144.
constexpr int32_t ConverteErroArquivoDe(int causa, std::initializer_list<int> listadas) {
    for (int c : listadas)
        if (c == causa) return ConverteErroArquivo(causa);
    return ARQ_FALHA_GENERICA;
}

// Closing a file maps the same causes in the record engine and the
// companion text file.
constexpr int32_t ConverteErroFechamento(int causa) {
    using namespace CausaArquivo;
    return ConverteErroArquivoDe(
        causa, {accessDenied, invalidFile, hardIO, sharingViolation, lockViolation});
}
