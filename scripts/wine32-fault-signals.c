/* Preloaded into 32-bit Wine under qemu-i386 (scripts/win32-run): gives Wine's fault handlers the
 * trap number that qemu-user leaves at -1, so that Windows programs see the exception codes they
 * would on a real x86 processor.
 *
 * Wine's i386 handlers read the trap number from the signal context to tell an access violation
 * from other faults. With -1 every access violation came out as an illegal instruction
 * (c000001d), an integer division by zero as a floating-point fault (c0000090), and
 * IsBadWritePtr on a read-only page crashed. Wrapping sigaction for SIGSEGV, SIGBUS and SIGFPE
 * puts a repair in front of the handler Wine installs: a page fault gets trap 14 (its error code
 * as qemu gave it), an integer division trap 0. Anything else passes untouched.
 *
 * Built without headers or start files (the host may have no 32-bit development files), against
 * the i386 C library that Wine's 32-bit part depends on; hence the layouts below, which are the
 * i386 Linux ABI's. */

#define SIGBUS 7
#define SIGFPE 8
#define SIGSEGV 11
#define SA_SIGINFO 4
#define SEGV_MAPERR 1
#define SEGV_ACCERR 2
#define BUS_ADRERR 2
#define FPE_INTDIV 1
#define TRAP_PAGE_FAULT 14
#define TRAP_DIVIDE 0
#define TRAP_UNKNOWN (-1)
#define RTLD_NEXT ((void *)-1)

typedef void (*signal_handler)(int, void *, void *);

/* glibc's struct sigaction on i386: handler, 1024-bit mask, flags, restorer. */
struct sigaction_i386 {
  signal_handler handler;
  unsigned long mask[32];
  int flags;
  void (*restorer)(void);
};

/* siginfo_t: the signal number, errno, then the code. */
struct siginfo_head {
  int signo;
  int error_number;
  int code;
};

/* ucontext_t up to the general registers of its mcontext_t; trapno and err are 12 and 13. */
struct ucontext_head {
  unsigned long flags;
  void *link;
  void *stack_pointer;
  int stack_flags;
  unsigned long stack_size;
  long registers[19];
};
#define REGISTER_TRAPNO 12

void *dlsym(void *handle, const char *name);

typedef int (*sigaction_function)(int, const struct sigaction_i386 *, struct sigaction_i386 *);

static signal_handler wine_handlers[SIGSEGV + 1];

static int repairs(int signal) { return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE; }

static void repair_then_handle(int signal, void *info, void *context) {
  const struct siginfo_head *head = info;
  long *trap = &((struct ucontext_head *)context)->registers[REGISTER_TRAPNO];
  if (*trap == TRAP_UNKNOWN) {
    if ((signal == SIGSEGV && (head->code == SEGV_MAPERR || head->code == SEGV_ACCERR)) ||
        (signal == SIGBUS && head->code == BUS_ADRERR))
      *trap = TRAP_PAGE_FAULT;
    else if (signal == SIGFPE && head->code == FPE_INTDIV)
      *trap = TRAP_DIVIDE;
  }
  wine_handlers[signal](signal, info, context);
}

int sigaction(int signal, const struct sigaction_i386 *action, struct sigaction_i386 *previous) {
  static sigaction_function next;
  if (!next) next = (sigaction_function)dlsym(RTLD_NEXT, "sigaction");

  const signal_handler replaced = repairs(signal) ? wine_handlers[signal] : 0;
  int result;
  if (action && repairs(signal) && (action->flags & SA_SIGINFO)) {
    struct sigaction_i386 wrapped = *action;
    wrapped.handler = repair_then_handle;
    wine_handlers[signal] = action->handler;
    result = next(signal, &wrapped, previous);
  } else {
    if (action && repairs(signal)) wine_handlers[signal] = 0;
    result = next(signal, action, previous);
  }
  /* The caller sees its own handler, not the repair in front of it. */
  if (result == 0 && previous && replaced && previous->handler == repair_then_handle) previous->handler = replaced;
  return result;
}
